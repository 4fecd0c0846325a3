/*
 * Turns a scene's name into the function that fills the scene, testing for the menu first, then
 * for a level name, then for the initial scene, which gets nothing built into it.
 */
#include "game/scenes/SceneCatalog.h"

#include "game/foundation/levels/Levels.h"
#include "game/scenes/RoomScene.h"
#include "game/scenes/interface/StartMenu.h"

namespace game::SceneCatalog {

engine::SceneRecipe Recipe(const std::string& name)
{
    if (name == Levels::kMenuScene)
        return {.name = name, .build = BuildStartMenu};
    if (Levels::NumberOf(name))
        return {.name = name, .build = BuildRoomScene};
    if (name == Levels::kInitialScene)
        return {.name = name, .build = [](engine::Entity&) {}};
    throw std::invalid_argument("there is no such scene");
}

} // namespace game::SceneCatalog
