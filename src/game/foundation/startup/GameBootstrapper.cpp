#include "game/foundation/startup/GameBootstrapper.h"

#include "game/foundation/services/IAnalyticsService.h"
#include "game/foundation/services/StoreIntergration.h"
#include "game/foundation/startup/BootstrapState.h"

namespace game {

void GameBootstrapper::OnCreate()
{
    entity().Add<StoreIntergration>();
    game = std::make_unique<Game>(*this, setup.buildCurtain(entity()), setup);
    game->StateMachine.Enter<BootstrapState>();
}

void GameBootstrapper::OnStart()
{
    AllServices::Single<IAnalyticsService>()->Initialize();
}

} // namespace game
