#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Collider;
}

namespace game {

/// Decides where a thing may be set down, and whether one that was set down still has something under it.
class PlacementCheck {
public:
    struct Constants {
        float restRadius; ///< A surface this near the foot holds the thing.
        float reach;      ///< How far below a carried thing a surface may be.
        bool knowsTrash;
    };
    enum class Verdict { Refused, Allowed, IntoCan };

    static constexpr Constants kItem{0.05F, 0.1F, true};
    static constexpr Constants kPlant{0.03F, 0.3F, false};
    static constexpr Constants kLamp{0.03F, 0.1F, false};
    static constexpr Constants kHumidifier{0.03F, 0.1F, false};
    /// A carried thing hangs this far above where it would stand.
    static constexpr float kLift = 0.05F;

    explicit PlacementCheck(const Constants& constants) : constants(constants) {}

    /// For the thing that `body` is on, were its foot at `foot`. One that `hangs` needs no surface.
    Verdict Judge(const engine::Collider& body, Vec3 foot, bool hangs) const;
    /// Costs no query as long as neither the thing nor what it stood on has moved.
    bool IsOnSurface(const Entity& thing);

private:
    const engine::Collider* SurfaceBelow(const engine::Collider& body, Vec3 foot) const;

    Constants constants;
    Ref<engine::Collider> support;
    engine::Mat4 supportPose{1};
    Vec3 restPosition{0};
};

} // namespace game
