/*
 * Sets up what the rest of the game looks up through AllServices, then hands over to the loading
 * of progress. The constructor does the registering and reads the translations, so both are done
 * before Enter can run. Enter loads the initial scene and moves on from there by way of a
 * callback.
 */
#include "game/foundation/startup/BootstrapState.h"

#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/save/SaveLoadService.h"
#include "game/foundation/services/BoxService.h"
#include "game/foundation/services/CoinService.h"
#include "game/foundation/services/GameFactory.h"
#include "game/foundation/services/LoggedServices.h"
#include "game/foundation/services/PersistentProgressService.h"
#include "game/foundation/services/TaskService.h"
#include "game/foundation/startup/GameStateMachine.h"
#include "game/foundation/startup/LoadProgressState.h"
#include "game/foundation/startup/SceneLoader.h"
#include "game/foundation/translation/Languages.h"
#include "game/foundation/translation/LocalizationManager.h"

namespace game {

BootstrapState::BootstrapState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, AllServices& services,
                               const GameSetup& setup)
    : stateMachine(stateMachine), sceneLoader(sceneLoader)
{
    RegisterServices(services, setup);
    LocalizationManager::Read();
    // Picks the language at index 0, so that one is set before the initial scene loads.
    LocalizationManager::SetLanguage(LanguageName(0));
}

void BootstrapState::Enter()
{
    // The next state is entered from the callback rather than after this call, so that the change
    // of state is left to the scene loader.
    sceneLoader.Load(Levels::kInitialScene, [this] { stateMachine.Enter<LoadProgressState>(/*isNewGame=*/false); });
}

// The order matters: a service that is handed another one needs it registered first.
void BootstrapState::RegisterServices(AllServices& services, const GameSetup& setup)
{
    AllServices::RegisterSingle<IGameStateMachine>(stateMachine);
    services.Emplace<IPersistentProgressService, PersistentProgressService>();
    // Loader, CoinService and SaveLoadService are all given this same object, so they work on one
    // record.
    auto& progress = *AllServices::Single<IPersistentProgressService>();
    services.Emplace<Loader>(stateMachine, progress);
    services.Emplace<ITaskService, TaskService>();
    services.Emplace<IBoxService, BoxService>();
    services.Emplace<ICoinService, CoinService>(progress);
    services.Emplace<IGameFactory, GameFactory>();
    // Dereferences the game factory at once, so this has to stay below the line that registers it.
    services.Emplace<ISaveLoadService, SaveLoadService>(progress, *AllServices::Single<IGameFactory>(),
                                                        setup.saveFolder, setup.files);
    services.Emplace<IAchievementService, LoggedAchievements>();
    services.Emplace<IAnalyticsService, LoggedAnalytics>();
}

} // namespace game
