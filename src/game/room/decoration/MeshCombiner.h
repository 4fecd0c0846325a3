#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace game {

/// Draws all the meshes below its entity as one, which is built in world space.
class MeshCombiner final : public engine::Component {
public:
    Ref<engine::MeshRenderer> filter;

private:
    void OnCreate() override;
};

} // namespace game
