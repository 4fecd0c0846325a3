#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/Solid.h"
#include "game/foundation/EngineNames.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

/// Decides where a thing may be set down, and whether one that was set down still has something under it.
///
/// A carried thing may stand where its footprint (Footprint) has its middle in the room, reaches into no other thing's
/// body nor a pet's, and has the middle of its base (the sole) wholly on surfaces just below its foot, and where the
/// middle of its body, its pot or base, is not hidden from the camera by a body hung above that surface. Leaves are not
/// bodies, so they may overlap; walls are, and so are the blocks that keep things out of stairs and furniture.
class PlacementCheck {
public:
    struct Constants {
        float restRadius; ///< A surface this near the foot holds the thing.
        float reach;      ///< How far below a carried thing a surface may be.
        bool knowsTrash;
    };
    enum class Verdict { Refused, Allowed, IntoCan };
    /// The verdict, and for a refusal what the player should see as the reason: the body in the way or hiding the pot,
    /// the surface whose edge the thing hangs over, or for a thing held in the air the one it would come down on, or
    /// else the edge of the room it is seen beside. Null only off the room.
    struct Judgement {
        Verdict verdict = Verdict::Allowed;
        const engine::Collider* cause = nullptr;
        /// The part of the cause by the thing, for a cause too large to be shown whole: the stretch of the edge that it
        /// hangs over or is held beyond, the patch that it would come down on, the part of a wall that it reaches into.
        engine::Solid near{};
    };

    static constexpr Constants kItem{0.05F, 0.1F, true};
    static constexpr Constants kPlant{0.03F, 0.3F, false};
    static constexpr Constants kLamp{0.03F, 0.1F, false};
    static constexpr Constants kHumidifier{0.03F, 0.1F, false};
    /// A carried thing hangs this far above where it would stand.
    static constexpr float kLift = 0.05F;
    /// The share of the footprint, each way, that must be over a surface.
    static constexpr float kSoleShare = 0.8F;
    /// Two footprints may reach this far into each other, so that things can stand touching.
    static constexpr float kTouch = 0.04F;
    /// Nothing lower than this above the foot is in the way, so that things stand on rugs and doormats.
    static constexpr float kStepOver = 0.15F;

    explicit PlacementCheck(const Constants& constants) : constants(constants) {}

    /// For the thing that `body` is on, were its foot at `foot`. One that `hangs` needs no surface.
    Judgement Judge(const engine::Collider& body, Vec3 foot, bool hangs) const;
    /// Where another body is in the way of a thing with that body standing there: the box round it, from above what
    /// may be stepped over to just below its top.
    static engine::Bounds WayOf(const engine::Solid& body, Vec3 foot);
    /// Costs no query as long as neither the thing nor what it stood on has moved.
    bool IsOnSurface(const Entity& thing);

private:
    /// The body that the footprint reaches deepest into, beyond a touch; not the shelf whose `surfaces` hold it.
    const engine::Collider* InTheWay(const engine::Collider& body, Vec3 foot,
                                     const std::vector<const engine::Collider*>& surfaces) const;
    /// The surfaces within reach below the sole, which has its middle at `centre` and hangs above `height`.
    std::vector<const engine::Collider*> SurfacesBelow(const engine::Collider& body, Vec2 centre, float height) const;
    /// Why a thing with no surface in reach is refused: the body it rests on or against (a wall's top, a box), what it
    /// would come down on in the room, or the edge of the room it is seen beside; nothing when it is seen off the room.
    static Judgement InTheAir(const engine::Collider& body, Vec3 foot, bool inTheRoom);

    Constants constants;
    Ref<engine::Collider> support;
    engine::Mat4 supportPose{1};
    Vec3 restPosition{0};
};

} // namespace game
