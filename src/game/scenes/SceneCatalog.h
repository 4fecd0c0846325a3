#pragma once

#include "engine/scene/Scene.h"

namespace game::SceneCatalog {

/// How to make the scene of that name. Throws for a name that is no scene.
engine::SceneRecipe Recipe(const std::string& name);

} // namespace game::SceneCatalog
