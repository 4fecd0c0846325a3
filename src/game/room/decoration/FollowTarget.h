#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Keeps its entity at an offset from another.
class FollowTarget final : public engine::Component {
public:
    Ref<Entity> target;
    Vec3 offset;

private:
    void OnUpdate() override { entity().SetPosition(target->Position() + offset); }
};

} // namespace game
