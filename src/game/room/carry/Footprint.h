#pragma once

#include "game/foundation/EngineNames.h"

#include <vector>

namespace engine {
class Collider;
struct Solid;
} // namespace engine

namespace game {

/// What a body covers of the ground, seen from above: a plant's round pot, or the base of anything else's box.
/// Lengths are in room units, in the plane of x and z.
class Footprint {
public:
    /// A body on the plant layer is round, and so is that of a thing on a round base: its box is the square around it.
    static Footprint Of(const engine::Collider& body);
    /// The same body moved so that its foot is at `foot`.
    static Footprint Of(const engine::Collider& body, Vec3 foot);
    /// The footprint of any box that is turned about the up axis only.
    static Footprint OfBox(const engine::Solid& box);

    Vec2 Centre() const { return centre; }
    bool IsRound() const { return radius > 0; }

    /// Positive: the gap between the two. Negative: how deep the two reach into each other, along the shortest way out.
    float Separation(const Footprint& other) const;
    /// Of a point: positive outside, negative inside.
    float DistanceTo(Vec2 point) const;
    /// Points spread over the middle `share` of its box, edges and corners included, at most `spacing` apart; of a
    /// round one, over the middle `share` of its disc, rim included.
    std::vector<Vec3> SoleAt(float height, float share, float spacing) const;

private:
    Footprint(Vec2 centre, Vec2 halfExtents, Vec2 axis, float radius)
        : centre(centre), halfExtents(halfExtents), axis(axis), radius(radius)
    {
    }
    Vec2 ToLocal(Vec2 point) const;
    Vec2 ToWorld(Vec2 local) const;
    /// Half its extent along a unit direction.
    float ReachAlong(Vec2 direction) const;

    Vec2 centre;
    Vec2 halfExtents; ///< Of the box; for a round one, its radius both ways.
    Vec2 axis;        ///< The box's own x axis.
    float radius;     ///< Zero for a box.
};

} // namespace game
