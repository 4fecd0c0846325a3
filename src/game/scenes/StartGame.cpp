/*
 * Hangs a GameRunner under the root of the current scene and hands it the setup: save folder,
 * scene recipes, curtain builder and, when started from a folder alone, the player's files.
 */
#include "game/scenes/StartGame.h"

#include "engine/files/CutFileSystem.h"
#include "game/foundation/startup/GameRunner.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/interface/Curtain.h"

namespace game {

void StartGame(const std::string& saveFolder)
{
    GameSetup setup = StandardSetup(saveFolder);
    setup.files = engine::PlayersFiles();
    StartGame(std::move(setup));
}

GameSetup StandardSetup(const std::string& saveFolder)
{
    return {.saveFolder = saveFolder, .scenes = SceneCatalog::Recipe, .buildCurtain = BuildCurtain};
}

void StartGame(GameSetup setup)
{
    engine::Scene::Get().Root().AddChild("GameRunner").Add<GameRunner>(std::move(setup));
}

} // namespace game
