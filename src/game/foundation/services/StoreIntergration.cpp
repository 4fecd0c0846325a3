/*
 * Passes an unlock request on to the registered achievement service, and drops it when there is
 * none.
 */
#include "game/foundation/services/StoreIntergration.h"

#include "game/foundation/services/IAchievementService.h"

namespace game {

void StoreIntergration::UnlockAchievement(const std::string& achievementID, int achievementNumber)
{
    if (const auto achievements = AllServices::Single<IAchievementService>())
        achievements->Unlock(achievementID, achievementNumber);
}

} // namespace game
