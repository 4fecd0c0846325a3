#pragma once

#include "game/foundation/services/IAchievementService.h"
#include "game/foundation/services/IAnalyticsService.h"

// The shipped forms of the two services that face outward. They write to the log; nothing leaves the machine.
namespace game {

class LoggedAchievements final : public IAchievementService {
public:
    void Unlock(const std::string& id, int number) override;
};

class LoggedAnalytics final : public IAnalyticsService {
public:
    void Initialize() override;
    void LevelComplete(const std::string& sceneName, int totalScore) override;
};

} // namespace game
