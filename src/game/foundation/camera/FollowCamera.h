#pragma once

#include "engine/render/View.h"
#include "game/foundation/EngineNames.h"

#include <functional>

namespace game {

/// Keeps its entity, which bears the engine::Camera, at an offset from a target and looking at it.
class FollowCamera final : public engine::Component {
public:
    Ref<Entity> target;
    /// In the target's own axes, so the camera swings round as the target turns.
    Vec3 followOffset{0};
    /// Roughly the seconds by which the camera trails the target's moves and turns; 0 follows rigidly.
    float damping = 0;
    /// In world axes, from the target to the point looked at, beyond the limits of the target's moves: room made on
    /// the screen for a panel.
    Vec3 lead{0};

    /// Where `lead` is headed, where something glides it there, as a drawer's framing does.
    std::function<Vec3()> leadGoal;

    /// What the camera shows once it has caught up with its target.
    engine::View SettledView() const;
    /// What it shows once its lead has come to rest as well.
    engine::View RestingView() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Approach(float share);
    engine::View ViewWithLead(Vec3 led) const;

    Vec3 focus{0};
    float yaw = 0;
};

} // namespace game
