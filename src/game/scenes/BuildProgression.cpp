/*
 * Looks up the settings of the running scene's level and hands them to two managers on one new
 * entity.
 */
#include "game/scenes/BuildProgression.h"

#include "engine/scene/Scene.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"

namespace game {

void BuildProgression(Entity& root)
{
    // The scene must have a level number: value() fails on an empty result.
    const LevelSettingsSO& level = Assets::Levels().at(Levels::NumberOf(engine::Scene::Get().Name()).value());
    Entity& managers = root.AddChild("Progression");
    managers.Add<ProgressManager>(level);
    managers.Add<CollectionManager>(Assets::Plants(), level);
}

} // namespace game
