/*
 * Adds the bootstrapper under the scene's kept entity, where a second runner finds it and adds
 * nothing.
 */
#include "game/foundation/startup/GameRunner.h"

#include "game/foundation/startup/GameBootstrapper.h"

namespace game {

void GameRunner::OnCreate()
{
    Entity& kept = engine::Scene::Get().Kept();
    if (!kept.FindInChildren<GameBootstrapper>())
        kept.AddChild("Game").Add<GameBootstrapper>(setup);
}

} // namespace game
