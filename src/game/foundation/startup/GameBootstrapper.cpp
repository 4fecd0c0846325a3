/*
 * Starts the game when its entity is created, by building the Game, arranging a save on a close
 * request and entering the first state.
 */
#include "game/foundation/startup/GameBootstrapper.h"

#include "engine/platform/Platform.h"
#include "game/foundation/services/IAnalyticsService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/services/StoreIntergration.h"
#include "game/foundation/startup/BootstrapState.h"

namespace game {

void GameBootstrapper::OnCreate()
{
    entity().Add<StoreIntergration>();
    game = std::make_unique<Game>(*this, setup.buildCurtain(entity()), setup);
    // The save service is looked up when the request comes, not when subscribing.
    engine::Platform::Get().OnCloseRequested.Subscribe(this,
                                                       [] { AllServices::Single<ISaveLoadService>()->SaveProgress(); });
    game->StateMachine.Enter<BootstrapState>();
}

void GameBootstrapper::OnStart()
{
    // Needs the services that BootstrapState registers, hence here and not before OnCreate has
    // run.
    AllServices::Single<IAnalyticsService>()->Initialize();
}

} // namespace game
