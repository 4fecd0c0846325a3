#pragma once

#include "engine/files/FileSystem.h"
#include "engine/scene/Scene.h"

namespace game {

class LoadingCurtain;

/// Throws for a name that is no scene.
using SceneSource = std::function<engine::SceneRecipe(const std::string& name)>;

/// What the start-up needs to be told.
struct GameSetup {
    std::string saveFolder;
    SceneSource scenes;
    std::function<LoadingCurtain&(engine::Entity& parent)> buildCurtain;
    std::shared_ptr<engine::FileSystem> files = std::make_shared<engine::FileSystem>();
};

} // namespace game
