/*
 * Flattens bodies onto the ground plane as a disc or a turned rectangle, then measures gaps
 * between them and spreads sample points over them. Both Of overloads start from OfBox and switch
 * to a disc where the body calls for it. Box measurements go through the rectangle's own axes,
 * while a radius above zero selects the round branch.
 */
#include "game/room/carry/Footprint.h"

#include "engine/physics/Collider.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/Carriable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

Vec2 Perpendicular(Vec2 axis)
{
    return {-axis.y, axis.x};
}

} // namespace

Footprint Footprint::Of(const engine::Collider& body)
{
    Footprint print = OfBox(body.WorldShape());
    const auto* carriable = body.entity().Find<Carriable>();
    if (body.entity().layer == Layers::kPlant || (carriable && carriable->roundBase)) {
        // The longer side wins: half extents of 0.2 and 0.3 become a radius of 0.3. Both half
        // extents take it too, as SoleAt reads the disc's size from them.
        print.radius = std::max(print.halfExtents.x, print.halfExtents.y);
        print.halfExtents = Vec2(print.radius);
    }
    return print;
}

Footprint Footprint::Of(const engine::Collider& body, Vec3 foot)
{
    Footprint print = Of(body);
    // Shifting by the difference from the entity's position keeps whatever offset the box has from
    // its foot.
    print.centre += Flat(foot - body.entity().Position());
    return print;
}

Footprint Footprint::OfBox(const engine::Solid& box)
{
    // A right axis that points straight up flattens to zero, and world x then stands in for it.
    const Vec2 axis = engine::NormalizedOrZero(Flat(box.rotation * engine::kRight));
    return {Flat(box.center), Flat(box.halfExtents), axis == Vec2(0) ? Vec2(1, 0) : axis, 0};
}

Vec2 Footprint::ToLocal(Vec2 point) const
{
    const Vec2 offset = point - centre;
    return {glm::dot(offset, axis), glm::dot(offset, Perpendicular(axis))};
}

Vec2 Footprint::ToWorld(Vec2 local) const
{
    return centre + axis * local.x + Perpendicular(axis) * local.y;
}

float Footprint::DistanceTo(Vec2 point) const
{
    if (IsRound())
        return glm::distance(point, centre) - radius;
    const Vec2 outside = glm::abs(ToLocal(point)) - halfExtents;
    // With half extents (2, 1), local (3, 0) gives 1 from the first term, and (1.5, 0), being
    // inside, gives -0.5 from the second.
    return glm::length(glm::max(outside, Vec2(0))) + std::min(std::max(outside.x, outside.y), 0.0F);
}

float Footprint::ReachAlong(Vec2 direction) const
{
    if (IsRound())
        return radius;
    return halfExtents.x * std::abs(glm::dot(direction, axis)) +
           halfExtents.y * std::abs(glm::dot(direction, Perpendicular(axis)));
}

float Footprint::Separation(const Footprint& other) const
{
    if (IsRound() && other.IsRound())
        return glm::distance(centre, other.centre) - radius - other.radius;
    if (IsRound())
        return other.DistanceTo(centre) - radius;
    if (other.IsRound())
        return DistanceTo(other.centre) - other.radius;
    // Two boxes: the widest gap over the four axes that may part them, which is the depth when they overlap.
    float widest = -INFINITY;
    const std::array axes{axis, Perpendicular(axis), other.axis, Perpendicular(other.axis)};
    for (const Vec2& direction : axes) {
        // Unturned boxes of half extents 1 with centres 1.5 apart in x score -0.5 there and -2 in
        // z, so -0.5 is kept.
        const float apart = std::abs(glm::dot(other.centre - centre, direction));
        widest = std::max(widest, apart - ReachAlong(direction) - other.ReachAlong(direction));
    }
    return widest;
}

std::vector<Vec3> Footprint::SoleAt(float height, float share, float spacing) const
{
    const Vec2 half = halfExtents * share;
    // A width of 1 at spacing 0.3 gives 5 points 0.25 apart. A width of zero gives a single point,
    // placed at the middle without dividing by zero.
    const int across = 1 + static_cast<int>(std::ceil(2 * half.x / spacing));
    const int deep = 1 + static_cast<int>(std::ceil(2 * half.y / spacing));
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(across * deep));
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < deep; ++j) {
            const Vec2 local(
                across == 1 ? 0 : -half.x + 2 * half.x * static_cast<float>(i) / static_cast<float>(across - 1),
                deep == 1 ? 0 : -half.y + 2 * half.y * static_cast<float>(j) / static_cast<float>(deep - 1));
            // A round one's sole is a disc, whose rim follows.
            if (IsRound() && glm::length(local) > half.x)
                continue;
            const Vec2 point = ToWorld(local);
            points.emplace_back(point.x, height, point.y);
        }
    if (IsRound()) {
        constexpr float kTurn = 6.2831853F;
        // Four points at least, so that a tiny disc still has its rim sampled on all sides.
        const int round = std::max(4, static_cast<int>(std::ceil(kTurn * half.x / spacing)));
        for (int k = 0; k < round; ++k) {
            const float angle = kTurn * static_cast<float>(k) / static_cast<float>(round);
            const Vec2 point = centre + half.x * Vec2(std::cos(angle), std::sin(angle));
            points.emplace_back(point.x, height, point.y);
        }
    }
    return points;
}

} // namespace game
