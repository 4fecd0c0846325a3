/*
 * Runs the whole game inside a test, from a save file written beforehand to a room that is ready
 * for play. The constructor fills in what the options leave out, writes the save and calls Start,
 * which wraps the room recipes, starts the game and leads on to the scene asked for. A restart
 * clears the scene and the kept bootstrapper, then goes through Start again with the same options,
 * so the game picks up from the save file.
 */
#include "support/GameHost.h"

#include "engine/render/Screen.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/save/NewProgress.h"
#include "game/foundation/save/ProgressJson.h"
#include "game/foundation/save/SaveLoadService.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/startup/GameBootstrapper.h"
#include "game/scenes/StartGame.h"

#include <utility>

namespace support {

using namespace game;

std::vector<std::string> AllRooms()
{
    std::vector<std::string> rooms;
    for (int level = 0; level < Levels::kCount; ++level)
        rooms.insert(rooms.end(), {Levels::Scene(level), Levels::CreativeScene(level)});
    return rooms;
}

PlayerProgress QuietProgress()
{
    constexpr int kTutorialOver = 21;
    PlayerProgress progress = NewProgress();
    progress.IsFirstLaunch = progress.IsFirstLaunchCreativeMode = progress.ShowCurtain = progress.IsTutorial = false;
    progress.TutorialStep = kTutorialOver;
    // Only existing keys are assigned, so the map does not grow while it is walked.
    for (const auto& [key, due] : progress.DialogsStart)
        progress.DialogsStart[key] = false;
    return progress;
}

// The base class is initialised first, so the seed and the drawing mode are read before `given` is
// moved from.
GameHost::GameHost(GameOptions given) : TestHost(given.seed, given.drawing), options(std::move(given))
{
    if (options.saveFolder.empty())
        options.saveFolder = platform.PreferenceFolder();
    if (!options.scene.empty() && !options.progress) {
        options.progress = QuietProgress();
        if (Levels::IsStory(options.scene) && options.scene != Levels::Scene(0))
            options.progress->StartAfresh();
    }
    // A story scene is reached through the save itself, so Start needs no second load for it. The
    // progress is set by now, either by the test or just above.
    if (Levels::IsStory(options.scene))
        options.progress->currentLevel = options.scene;
    if (options.progress)
        engine::FileSystem().Replace(SavePath(), ProgressToJson(*options.progress));
    Start();
}

PlayerProgress& GameHost::Progress() const
{
    return CurrentProgress();
}

PlayerProgress GameHost::Saved() const
{
    return ProgressFromJson(engine::FileSystem().Read(SavePath()), SavePath()).value();
}

std::string GameHost::SavePath() const
{
    return SaveLoadService::PathIn(options.saveFolder);
}

std::string GameHost::SceneName() const
{
    return engine::Scene::Get().Name();
}

void GameHost::WaitForRoom()
{
    if (!WaitUntil([] { return !engine::Scene::Get().IsLoading(); }))
        throw std::runtime_error("the room never loaded");
}

void GameHost::WaitForCurtain()
{
    if (!WaitUntil([] { return !LoadingCurtain::Instance->IsShown(); }))
        throw std::runtime_error("the curtain never went");
}

void GameHost::SettleAtTheFirstWindowSize()
{
    ShowAtTheFirstWindowSize();
    Wait(1);
}

void GameHost::ShowAtTheFirstWindowSize()
{
    engine::Screen::Get().Resize(engine::kFirstWindowSize);
}

void GameHost::QuitAndRestart()
{
    platform.OnCloseRequested.Raise();
    KillAndRestart();
}

void GameHost::KillAndRestart()
{
    engine::Scene& scene = engine::Scene::Get();
    // An empty scene takes the place of the old room first. The bootstrapper is kept across scene
    // changes, so it has to be destroyed by hand, and the queue is emptied before Start makes a
    // new one.
    scene.Load({.build = [](Entity&) {}});
    scene.FinishLoad();
    scene.Kept().FindInChildren<GameBootstrapper>()->entity().Destroy();
    scene.DestroyQueued();
    Start();
    // Start waits for the curtain only if a scene was asked for; this covers a host without one.
    WaitForCurtain();
}

void GameHost::Start()
{
    GameSetup setup = StandardSetup(options.saveFolder);
    setup.files = options.files;
    // The flag is read at each call, so the same function gives an empty room on the way through
    // and the real one afterwards.
    setup.scenes = [this, real = setup.scenes](const std::string& name) -> engine::SceneRecipe {
        if (passingThrough)
            return {.name = name, .build = [](Entity&) {}};
        engine::SceneRecipe recipe = real(name);
        if (options.room && Levels::NumberOf(name))
            recipe.build = options.room;
        return recipe;
    };
    StartGame(std::move(setup));
    Loader& loader = *AllServices::Single<Loader>();
    loader.showMenu = options.scene.empty();
    // A creative or add-on scene is not where the game starts: the room it does start in is left
    // empty, and the scene is then loaded from there.
    passingThrough = !options.scene.empty() && !Levels::IsStory(options.scene);
    WaitForRoom();

    // The flag is cleared before the second load, which would otherwise come out empty too.
    if (std::exchange(passingThrough, false)) {
        if (Levels::IsCreative(options.scene))
            loader.LoadCreativeModeLevel(*Levels::NumberOf(options.scene));
        else
            loader.LoadDLCLevel(options.scene);
    }
    if (!options.scene.empty())
        WaitForCurtain();
}

} // namespace support
