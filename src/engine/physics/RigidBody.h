#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Makes the colliders on and below its entity one body. While falling it drops straight down, without tumbling, until
/// its pivot lies exactly on a collider of `landsOn`; there it stops falling. Otherwise only code moves it.
class RigidBody final : public Component {
public:
    /// In units a second squared: a unit is about 0.3 m.
    static constexpr float kGravity = 32;

    LayerMask landsOn = LayerMask::All();
    float linearDamping = 0; ///< Per second.

    bool IsFalling() const { return falling; }
    void SetFalling(bool on);

private:
    friend class Physics;

    void OnEnable() override;
    /// Physics moves only the bodies it has been told of, and forgets those that have landed or been disabled.
    void TellPhysicsIfFalling();
    void Fall(float seconds);

    bool falling = false;
    float speed = 0;
};

} // namespace engine
