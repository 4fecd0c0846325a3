#include "game/room/carry/CarryTarget.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/plants/Plant.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

using engine::Physics;
using engine::Ray;

/// Far enough to cross the whole room from the camera, which stands more than a hundred units off in some rooms.
constexpr float kRayLength = 300;
/// Outside the room a thing floats this far before the ground.
constexpr float kHoverDistance = 5;
/// What is held over a can or a box dips into it by this much.
constexpr float kDip = 0.1F;
/// Tops this near in height are one level.
constexpr float kLevel = 0.05F;

/// The piece that a collider belongs to: a carriable thing is its own, the volumes of furniture are their parent's.
const Entity* PieceOf(const engine::Collider& collider)
{
    const Entity& volume = collider.entity();
    return volume.layer == Layers::kItem ? &volume : volume.Parent();
}

bool OfOnePiece(const engine::Collider& a, const engine::Collider& b)
{
    return PieceOf(a) == PieceOf(b);
}

/// A piece of furniture or a thing in the room, which is outlined when it is in the way, unlike the room's own walls.
bool IsPiece(const engine::Collider& collider)
{
    const Entity* piece = PieceOf(collider);
    return collider.entity().layer == Layers::kItem || (piece && piece->Find<engine::Outline>());
}

/// Half the width or the depth of the thing's box, whichever is larger: for a pot, its radius.
float Reach(const Entity& carried)
{
    const Vec3 half = carried.Get<engine::Collider>().WorldBounds().Extents();
    return std::max(half.x, half.z);
}

/// Half the thing's depth out from the side of a body, or more where the side is turned.
float HalfDepth(const engine::Hit& side, const Entity& carried)
{
    return glm::dot(glm::abs(side.normal), carried.Get<engine::Collider>().WorldBounds().Size()) / 2;
}

/// A board's edge stands for its top: the thing lies on it just within that edge, wholly on the board rather than half
/// over the edge, or across the middle of a board too narrow for it.
Vec3 OnTop(const engine::Hit& hit, const Entity& carried)
{
    constexpr float kInset = 0.1F;
    constexpr float kGap = 0.05F;
    if (hit.normal.y > 0.5F)
        return hit.point;
    const engine::Bounds board = hit.collider->WorldBounds();
    const float across = glm::dot(glm::abs(hit.normal), board.Size()) / 2;
    const Vec3 inside = hit.point - hit.normal * std::min(std::max(HalfDepth(hit, carried) + kGap, kInset), across);
    return {inside.x, board.max.y, inside.z};
}

/// Where a thing held against the side of a body has its foot.
Vec3 Before(const engine::Hit& side, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    return side.point + side.normal * (HalfDepth(side, carried) + kGap);
}

/// The side of a body stands for the surface below, before it: a thing aimed at a wall, a cabinet's front or the back
/// of a bookcase stands on the floor, the sill or the board in front of it, where it is seen, rather than in the air or
/// inside the body.
/// Where something else stands before the side, such as a bath before a wall, the thing is held on top of it, in
/// view, rather than inside it on the floor below. A side aimed at no more than a step below a top before it, as a
/// bench's backrest just under the back of its seat, stands for that top: the ray came in over the top's edge.
std::optional<engine::Hit> SurfaceBefore(const engine::Hit& side, const Entity& carried)
{
    if (std::abs(side.normal.y) > 0.5F)
        return std::nullopt;
    const Vec3 before = Before(side, carried) + engine::kUp * PlacementCheck::kStepOver;
    std::optional<engine::Hit> body;
    for (const engine::Hit& below : Physics::Get().RaycastAll({before, -engine::kUp}, kRayLength,
                                                              {Layers::kSurface, Layers::kBlock, Layers::kItem})) {
        if (below.collider->entity().IsWithin(carried) || !SwitchFloorButton::Shows(*below.collider))
            continue;
        if (below.collider->entity().layer == Layers::kSurface)
            return body && body->distance < below.distance - kLevel ? body : below;
        if (!body)
            body = below;
    }
    return body;
}

/// From its foot to its top.
float HeightOf(const Entity& carried)
{
    if (const Plant* plant = carried.Find<Plant>())
        return plant->Height();
    return carried.Get<engine::Collider>().WorldBounds().Size().y;
}

/// Whether the surface that the ray met lies under the body whose side it went in by.
bool IsUnder(const engine::Hit& side, const engine::Hit& surface)
{
    return Footprint::OfBox(side.collider->WorldShape()).DistanceTo({surface.point.x, surface.point.z}) < 0;
}

/// Whether a top of the piece juts out over the side of its body where the ray went in, as a table's over its legs.
bool UnderATop(const engine::Hit& side)
{
    const Vec3 out = side.point + side.normal * kLevel;
    const Entity* piece = PieceOf(*side.collider);
    return piece && std::ranges::any_of(piece->FindAllInChildren<engine::Collider>(), [&](const engine::Collider* top) {
               return top->entity().layer == Layers::kSurface && top->WorldBounds().min.y > side.point.y &&
                      Footprint::OfBox(top->WorldShape()).DistanceTo({out.x, out.z}) <= 0;
           });
}

/// Whether a top hangs over the point, lower than the thing is tall, as a sill over the floor at the foot of the wall
/// under it.
bool CoveredAt(Vec3 point, const Entity& carried)
{
    const auto tops = Physics::Get().RaycastAll({point + engine::kUp * PlacementCheck::kStepOver, engine::kUp},
                                                HeightOf(carried), Layers::kSurface);
    return std::ranges::any_of(tops, [&](const engine::Hit& top) {
        return !top.collider->entity().IsWithin(carried) && SwitchFloorButton::Shows(*top.collider);
    });
}

/// Whether a thing aimed through the side or the top of a wall or of a fixed piece at a surface behind it is seen
/// there: mostly out from under the edge of a table, over a low step, on the board of a bookcase, or behind a fence's
/// pickets, but not inside a cupboard, nor beyond a wall, nor at the foot of a wall under a sill, where it comes out
/// from under the sill before the wall instead (OutFromUnder).
bool ShowsThrough(const engine::Hit& side, const engine::Hit& surface, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    const engine::Collider& body = *side.collider;
    // How far behind the side's face the surface is met.
    const float inside = glm::dot(side.point - surface.point, side.normal);
    if (!IsUnder(side, surface) ||
        (!IsPiece(body) && CoveredAt(surface.point + side.normal * (inside + kGap), carried)))
        return false;
    if (surface.collider->entity().IsWithin(body.Owner()))
        return true;
    // Under a fixed piece of furniture nothing is seen but out from under a top that juts out over its side, as a
    // table's does over its legs; a bed's covered side hides the floor behind it.
    if (body.entity().layer == Layers::kBlock && IsPiece(body) && !UnderATop(side))
        return false;
    // Most of it stands out in front of the side, or above the body.
    return inside <= std::min(HalfDepth(side, carried), Reach(carried)) / 2 ||
           body.WorldBounds().max.y < surface.point.y + HeightOf(carried) / 2;
}

/// What shows first below the point, other than the thing.
std::optional<engine::Hit> GroundUnder(Vec3 point, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    for (const engine::Hit& hit : Physics::Get().RaycastAll({point + engine::kUp * kGap, -engine::kUp}, kRayLength,
                                                            {Layers::kSurface, Layers::kBlock, Layers::kItem}))
        if (!hit.collider->entity().IsWithin(carried) && SwitchFloorButton::Shows(*hit.collider))
            return hit;
    return std::nullopt;
}

/// Whether a block of a piece rises above every top of the piece over it, as a post holding a rail over the top does,
/// and not a leg under a table's top.
bool IsTopmost(const engine::Collider& block)
{
    const engine::Bounds box = block.WorldBounds();
    const Entity* piece = PieceOf(block);
    return piece &&
           std::ranges::none_of(piece->FindAllInChildren<engine::Collider>(), [&](const engine::Collider* top) {
               return top->entity().layer == Layers::kSurface && top->WorldBounds().max.y >= box.max.y &&
                      Footprint::OfBox(top->WorldShape()).DistanceTo({box.Center().x, box.Center().z}) <= 0;
           });
}

/// Whether a block of a piece, from the height given up, is a rail raised clear over the top, one of the piece's own:
/// a bar too thin to hide what stands on the top behind it, as the rail round a trolley's top, or the part of a post
/// that rises through the top to hold that rail.
bool IsRailOver(const engine::Collider& block, const engine::Collider& top,
                float from = -std::numeric_limits<float>::infinity())
{
    constexpr float kClear = 0.1F;
    constexpr float kThin = 0.35F;
    const engine::Bounds rail = block.WorldBounds();
    const float height = top.WorldBounds().max.y;
    return block.entity().layer == Layers::kBlock && top.entity().layer == Layers::kSurface && OfOnePiece(block, top) &&
           IsPiece(block) && std::min(rail.Size().x, rail.Size().z) <= kThin && rail.max.y > height + kClear &&
           (height < rail.min.y - kClear || (rail.min.y < height - kClear && height <= from && IsTopmost(block))) &&
           Footprint::OfBox(top.WorldShape()).DistanceTo({rail.Center().x, rail.Center().z}) <= 0;
}

/// Whether a block is, from the height given up, a rail over any top of its piece, which is seen through to that top.
bool RailOverATop(const engine::Collider& block, float from)
{
    const Entity* piece = PieceOf(block);
    return piece && std::ranges::any_of(piece->FindAllInChildren<engine::Collider>(),
                                        [&](const engine::Collider* top) { return IsRailOver(block, *top, from); });
}

/// Whether the upper body of a piece stands on the lower one at the point, as a bed's covers on its frame.
bool StandsOn(const engine::Collider& upper, const engine::Collider& lower, Vec3 point)
{
    return &upper != &lower && upper.entity().layer == Layers::kBlock && OfOnePiece(upper, lower) &&
           std::abs(upper.WorldBounds().min.y - lower.WorldBounds().max.y) <= kLevel &&
           Footprint::OfBox(upper.WorldShape()).DistanceTo({point.x, point.z}) <= kLevel &&
           Footprint::OfBox(lower.WorldShape()).DistanceTo({point.x, point.z}) <= kLevel;
}

/// Where a thing aimed at the side of a piece of furniture in the upper half of its body, or just under a board of it,
/// or under the lip of a top that juts out over it, stands: on that top, as a person pointing at a cupboard, a table
/// or a mantel means, and as the top is nearer the pointer on the screen than the floor before it. Under the table,
/// or on the floor before it, the thing and its badge would hide the table. Not for the room's own walls and steps
/// (only furniture is outlined), nor lower down a cupboard's front, where the floor before it is nearer. A piece drawn
/// in two parts, one on the other, as a bed's covers on its frame, has its top over the upper part: all of that part's
/// side is the top's, and none of the lower part's, however high on it the thing is aimed.
struct Top {
    Vec3 foot;
    const engine::Collider* board;
};
std::optional<Top> TopAbove(const engine::Hit& side, const Entity& carried)
{
    if (side.normal.y < -0.5F || !IsPiece(*side.collider))
        return std::nullopt;
    constexpr float kGap = 0.05F;
    /// As far as a top may jut up over the body under it.
    constexpr float kLip = 1;
    const float reach = HeightOf(carried) / 2;
    const engine::Bounds body = side.collider->WorldBounds();
    // Seen under the lip of a board that juts out over the body, as a mantel does, the body's own top is met first.
    const bool underTheLip = side.normal.y > 0.5F;
    // Under a top that juts out over the side, as a table's over its legs, the top is meant; but just under the top
    // of a side that shows no more than the body, as a bed's frame below its covers, is no nearer the top than the
    // floor at its foot, and there the floor is meant, however tall the thing.
    const auto floor =
        underTheLip || UnderATop(side) ? std::nullopt : GroundUnder(side.point + side.normal * kGap, carried);
    // Where the top is open behind its front, as over a sink's basin, the thing is held at the top's edge.
    for (const float depth : {HalfDepth(side, carried) + kGap, kGap}) {
        const Vec3 inside = underTheLip ? side.point : side.point - side.normal * depth;
        const auto parts = PieceOf(*side.collider)->FindAllInChildren<engine::Collider>();
        const bool underAnother = std::ranges::any_of(
            parts, [&](const engine::Collider* part) { return StandsOn(*part, *side.collider, inside); });
        const bool onAnother = std::ranges::any_of(
            parts, [&](const engine::Collider* part) { return StandsOn(*side.collider, *part, inside); });
        const bool upperHalf = onAnother || (!underAnother && inside.y >= body.Center().y);
        const float justUnder = floor ? std::min(reach, inside.y - floor->point.y) : reach;
        // A board under the body's top is seen only within the body, as a bookcase's: one behind it, as a bed's behind
        // its footboard, is hidden by it.
        const bool within = Footprint::OfBox(side.collider->WorldShape()).DistanceTo({inside.x, inside.z}) <= 0;
        for (const engine::Hit& top : Physics::Get().RaycastAll(
                 {inside, engine::kUp}, std::max(reach, body.max.y - inside.y + kLip), Layers::kSurface)) {
            if (!OfOnePiece(*top.collider, *side.collider) || !SwitchFloorButton::Shows(*top.collider))
                continue;
            const bool itsTop = top.collider->WorldBounds().max.y >= body.max.y - kGap;
            if ((!underAnother && top.distance <= justUnder && (within || itsTop)) || (itsTop && upperHalf))
                return Top{{inside.x, top.collider->WorldBounds().max.y, inside.z}, top.collider};
            break;
        }
        if (underTheLip)
            break;
    }
    return std::nullopt;
}

/// A thing too tall for the room under the next board of the same piece, as on a workbench's lower shelf, stands on
/// that board instead, rather than show through it.
Vec3 ClearOfBoardsAbove(Vec3 foot, const engine::Collider& board, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    /// Beyond the thing's top, as far as a board's top may lie above what blocks under it.
    constexpr float kBoardDepth = 1;
    constexpr int kMostBoards = 8;
    const float height = HeightOf(carried);
    const Vec3 footprint = carried.Get<engine::Collider>().WorldBounds().Size() * Vec3(0.5F, 0, 0.5F);
    for (int boards = 0; boards < kMostBoards; ++boards) {
        const auto hits = Physics::Get().Cast(engine::Solid::Box(foot + engine::kUp * kGap, footprint), engine::kUp,
                                              height - kGap, Layers::kObstacles);
        if (std::ranges::none_of(hits, [&](const engine::Hit& hit) { return OfOnePiece(*hit.collider, board); }))
            break;
        const auto next =
            Physics::Get().RaycastAll({foot + engine::kUp * kGap, engine::kUp}, height + kBoardDepth, Layers::kSurface);
        const auto above =
            std::ranges::find_if(next, [&](const engine::Hit& hit) { return OfOnePiece(*hit.collider, board); });
        if (above == next.end())
            break;
        foot.y = above->collider->WorldBounds().max.y;
    }
    return foot;
}

/// How far beyond the point, away from the eye, a gap must reach to be seen on the screen: a narrower strip of floor
/// between a thing and a top's edge does not show, and the thing looks as if it lay on the top.
float UnseenGapAt(Vec3 point, Vec2 away)
{
    /// As a share of the screen's height: three pixels in the window.
    constexpr float kUnseen = 0.004F;
    if (!engine::Camera::Main)
        return 0;
    const engine::Camera& camera = *engine::Camera::Main;
    const float perUnit =
        glm::distance(Vec2(camera.WorldToScreen(point)), Vec2(camera.WorldToScreen(point + Vec3(away.x, 0, away.y))));
    return perUnit > 0 ? kUnseen * float(camera.GetView().size.y) / perUnit : 0;
}

/// A top that the line of sight passes just beyond, at the top's own height, on its far side, before it comes down to
/// the surface that it meets much lower: a thing too low to reach up to the top, stood there behind and below it, would
/// be seen over the top's edge among what stands on it, as if it lay there, wherever no gap that shows lies between
/// them. It is held at the top's height instead, over that edge, where it shows for what it is. Aimed further beyond,
/// it stands on the lower surface. Only a top that the thing could stand on, and not a board under another, such as a
/// bench's lower shelf, on which nothing is seen from above.
std::optional<Vec3> OverTheFarEdge(const Ray& ray, const engine::Hit& lower, const Entity& carried)
{
    /// Tops no higher than this above the lower surface hide nothing.
    constexpr float kLowest = 0.5F;
    const float reach = Reach(carried);
    const Vec2 away = glm::normalize(Vec2(ray.direction.x, ray.direction.z));
    const engine::Bounds sight{glm::min(ray.origin, lower.point) - Vec3(reach),
                               glm::max(ray.origin, lower.point) + Vec3(reach)};
    std::optional<Vec3> nearest;
    float nearestAlong = lower.distance;
    for (const engine::Collider* top : Physics::Get().Near(sight, Layers::kSurface)) {
        const float height = top->WorldBounds().max.y;
        const float along = (height - ray.origin.y) / ray.direction.y;
        if (height < lower.point.y + std::max(kLowest, HeightOf(carried)) || !(along > 0) || along >= nearestAlong ||
            top->entity().IsWithin(carried) || !SwitchFloorButton::Shows(*top))
            continue;
        const Vec3 seen = ray.At(along);
        const Vec3 half = top->WorldShape().halfExtents;
        if (std::min(half.x, half.z) < reach ||
            Physics::Get().Raycast({seen, engine::kUp}, HeightOf(carried), {Layers::kSurface, Layers::kBlock}))
            continue;
        const Footprint print = Footprint::OfBox(top->WorldShape());
        const float beyond = print.DistanceTo({seen.x, seen.z});
        // Past the top, and on its far side: a step back toward the eye comes nearer to it.
        if (beyond > 0 && beyond < reach + UnseenGapAt(seen, away) &&
            print.DistanceTo(Vec2(seen.x, seen.z) - away * beyond) < beyond) {
            // Over the edge, so that the edge is what refuses it.
            const float back = std::max(beyond - reach / 2, 0.0F);
            nearest = seen - Vec3(away.x, 0, away.y) * back;
            nearestAlong = along;
        }
    }
    return nearest;
}

/// A thing aimed at a top or a floor just before a wall, or the back of a window, that rises above it behind it as the
/// player sees it stands against that wall rather than in it, as it does when the wall itself is aimed at. Only what
/// stands behind it is pushed from, and only as far as the top still holds it.
Vec3 ClearOfWallsBehind(Vec3 foot, const Ray& ray, const engine::Collider& surface, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    const Vec3 size = carried.Get<engine::Collider>().WorldBounds().Size();
    const Vec2 flat{ray.direction.x, ray.direction.z};
    const Vec2 towardsEye = glm::length(flat) > 0 ? -glm::normalize(flat) : Vec2(0);
    const Vec3 half = size * Vec3(0.5F, 0.25F, 0.5F);
    for (const engine::Collider* wall :
         Physics::Get().Overlap(engine::Solid::Box(foot + engine::kUp * (kGap + half.y), half), Layers::kBlock)) {
        // Furniture in the way is outlined, and so refuses; the room's walls, and the window behind its own sill,
        // cannot be.
        const Entity* piece = wall->entity().Parent();
        const bool outlined = piece && piece->Find<engine::Outline>() && !OfOnePiece(*wall, surface);
        const engine::Solid shape = wall->WorldShape();
        if (outlined || shape.GetBounds().max.y < foot.y + HeightOf(carried) || wall->entity().IsWithin(carried) ||
            !SwitchFloorButton::Shows(*wall))
            continue;
        // Out past the nearer face, across the wall or along it, in the wall's own turn.
        const Vec3 local = glm::inverse(shape.rotation) * (foot - shape.center);
        const float reach = std::max(half.x, half.z) + kGap;
        for (const int axis : {0, 2}) {
            const float toLow = local[axis] + shape.halfExtents[axis] + reach;
            const float toHigh = shape.halfExtents[axis] + reach - local[axis];
            Vec3 out = local;
            out[axis] += toLow < toHigh ? -toLow : toHigh;
            const Vec3 moved = shape.center + shape.rotation * out;
            const Vec2 push{moved.x - foot.x, moved.z - foot.z};
            const bool behind = glm::dot(glm::normalize(push), towardsEye) > 0.25F;
            const bool shallow = glm::length(push) < reach * 2;
            if (behind && shallow && Footprint::OfBox(surface.WorldShape()).DistanceTo({moved.x, moved.z}) < 0) {
                foot.x = moved.x;
                foot.z = moved.z;
                break;
            }
        }
    }
    return foot;
}

/// Aimed at a top just before its far edge, which the thing itself hides from the player, the thing stands wholly on
/// the top rather than be refused for hanging over an edge no one sees. So it does aimed at a narrow board of a piece
/// of furniture, such as a shelf's, just within its near edge, as aimed at that edge itself (OnTop): the strip of such
/// a board that a thing would hang over is a few pixels deep on the screen. The sides are in sight, as is the near edge
/// of a floor or of a wide top, and a thing over them is refused where it is seen over them.
Vec3 WithinTheEdges(Vec3 foot, const Ray& ray, const engine::Collider& surface, const Entity& carried)
{
    constexpr float kFacing = 0.25F;
    constexpr float kInside = 0.02F;
    /// A board is narrow when it is less deep than this many things side by side.
    constexpr float kNarrow = 3;
    const Vec2 flat{ray.direction.x, ray.direction.z};
    if (glm::length(flat) == 0)
        return foot;
    const Vec2 away = glm::normalize(flat);
    const engine::Solid top = surface.WorldShape();
    const Vec3 half = carried.Get<engine::Collider>().WorldBounds().Extents();
    const float reach = std::max(half.x, half.z);
    Vec3 local = glm::inverse(top.rotation) * (foot - top.center);
    for (const int axis : {0, 2}) {
        // A thing wider than the board, as a sun hat on a bench's seat, is held across its middle, where its sole
        // may still find the board under it.
        const float room = std::max(top.halfExtents[axis] - reach - kInside, 0.0F);
        if (std::abs(local[axis]) <= room)
            continue;
        Vec3 outward(0);
        outward[axis] = local[axis] > 0 ? 1.0F : -1.0F;
        const Vec3 edge = top.rotation * outward;
        const float facing = glm::dot(Vec2(edge.x, edge.z), away);
        const bool narrowBoard = IsPiece(surface) && top.halfExtents[axis] < kNarrow * reach;
        if ((facing > kFacing || (narrowBoard && facing < -kFacing)) && std::abs(local[axis]) < top.halfExtents[axis])
            local[axis] = outward[axis] * room;
    }
    const Vec3 held = top.center + top.rotation * local;
    return {held.x, foot.y, held.z};
}

/// How far a point inside the box goes along the way, across, to leave it by the first side that the way crosses, the
/// box grown by `reach`.
float WayOut(const engine::Solid& box, Vec3 point, Vec3 way, float reach)
{
    const Vec3 from = glm::inverse(box.rotation) * (point - box.center);
    const Vec3 along = glm::inverse(box.rotation) * way;
    float out = INFINITY;
    for (const int axis : {0, 2})
        if (std::abs(along[axis]) > 1e-4F) {
            const float side = (along[axis] > 0 ? 1.0F : -1.0F) * (box.halfExtents[axis] + reach);
            out = std::min(out, (side - from[axis]) / along[axis]);
        }
    return out;
}

/// A thing on a top that would stand in a rail raised over it, as round a trolley's, stands clear of the rail on the
/// top's side of it, along the player's line of sight: aimed at the rail, or through it, it is meant for the top.
Vec3 ClearOfRails(Vec3 foot, const Ray& ray, const engine::Collider& surface, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    const Vec2 flat{ray.direction.x, ray.direction.z};
    const Entity* piece = PieceOf(surface);
    if (glm::length(flat) == 0 || !piece || !piece->Find<engine::Outline>())
        return foot;
    const Vec3 away = Vec3(flat.x, 0, flat.y) / glm::length(flat);
    const float reach = Reach(carried) + kGap;
    for (const engine::Collider* rail : piece->FindAllInChildren<engine::Collider>()) {
        if (!IsRailOver(*rail, surface, surface.WorldBounds().max.y) ||
            rail->WorldBounds().min.y > foot.y + HeightOf(carried))
            continue;
        const engine::Solid box = rail->WorldShape();
        const Vec3 local = glm::abs(glm::inverse(box.rotation) * (foot - box.center));
        if (local.x >= box.halfExtents.x + reach || local.z >= box.halfExtents.z + reach)
            continue;
        const Vec3 inward = glm::dot(surface.WorldBounds().Center() - box.center, away) >= 0 ? away : -away;
        if (const float out = WayOut(box, {foot.x, box.center.y, foot.z}, inward, reach); std::isfinite(out) && out > 0)
            foot += inward * out;
    }
    return foot;
}

/// The body that the middle of the thing's pot or base is inside; not one of the piece whose top or board holds it,
/// such as the side of a bookcase or the window over a sill.
const engine::Collider* BodyAround(Vec3 foot, const Entity& carried)
{
    constexpr float kBoard = 0.1F;
    const engine::Collider& own = carried.Get<engine::Collider>();
    const Vec3 middle = own.WorldBounds().Center() - carried.Position() + foot;
    // Most of it inside, beyond what is seen out from under a table's edge (ShowsThrough).
    constexpr float kInside = 0.05F;
    const Vec3 depth(Reach(carried) / 2, kInside, Reach(carried) / 2);
    const auto inside = [&](const engine::Collider* body) {
        const engine::Solid box = body->WorldShape();
        const Vec3 local = glm::abs(glm::inverse(box.rotation) * (middle - box.center));
        return glm::all(glm::lessThan(local, box.halfExtents - depth));
    };
    for (const engine::Collider* body :
         Physics::Get().Overlap(engine::Solid::Sphere(middle, kInside), {Layers::kBlock, Layers::kItem})) {
        if (body->entity().IsWithin(carried) || !SwitchFloorButton::Shows(*body) || !inside(body))
            continue;
        const auto holds = [&](const engine::Collider* board) {
            return board->entity().layer == Layers::kSurface &&
                   std::abs(board->WorldBounds().max.y - foot.y) < kBoard &&
                   Footprint::OfBox(board->WorldShape()).DistanceTo({foot.x, foot.z}) < 0;
        };
        if (const Entity* piece = PieceOf(*body);
            IsPiece(*body) && std::ranges::any_of(piece->FindAllInChildren<engine::Collider>(), holds))
            continue;
        return body;
    }
    return nullptr;
}

/// Before a carriable thing that stands on a top, such as a record player on a sideboard, a thing aimed at its side
/// stays on that top: where there is no room before it, it is held at the top's edge, rather than on the floor below,
/// out of sight of where the player points.
Vec3 OnItsTop(Vec3 before, const engine::Collider& top)
{
    const engine::Solid box = top.WorldShape();
    const float height = top.WorldBounds().max.y;
    if (before.y >= height - kLevel)
        return before;
    const Vec3 local = glm::inverse(box.rotation) * (before - box.center);
    const Vec3 held = box.center + box.rotation * glm::clamp(local, -box.halfExtents, box.halfExtents);
    return {held.x, height, held.z};
}

/// The top of another piece that a piece stands on, such as a desk under a computer, or a sideboard under a record
/// player.
const engine::Collider* TopUnder(const engine::Collider& body, const Entity& carried)
{
    if (!IsPiece(body))
        return nullptr;
    const engine::Bounds box = body.WorldBounds();
    for (const engine::Hit& under : Physics::Get().RaycastAll(
             {Vec3(box.Center().x, box.min.y + kLevel, box.Center().z), -engine::kUp}, 2 * kLevel, Layers::kSurface))
        if (const Entity* piece = PieceOf(*under.collider);
            piece && !OfOnePiece(*under.collider, body) &&
            (piece->layer == Layers::kItem || piece->Find<engine::Outline>()) &&
            !under.collider->entity().IsWithin(carried) && SwitchFloorButton::Shows(*under.collider))
            return under.collider;
    return nullptr;
}

/// A thing held with its pot or base inside a body, such as a cupboard, a bath or the television on its stand, would
/// be hidden there. It is brought out towards the player until it is clear of that body, onto the top it was on if
/// that still holds it, or else onto what is below there, so that it is seen, refused if it must be.
Vec3 InSight(Vec3 foot, const Ray& ray, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    constexpr int kMostBodies = 4;
    const Vec2 flat{ray.direction.x, ray.direction.z};
    if (glm::length(flat) == 0)
        return foot;
    const Vec3 towardsEye = -Vec3(flat.x, 0, flat.y) / glm::length(flat);
    const float reach = Reach(carried) + kGap;
    for (int bodies = 0; bodies < kMostBodies; ++bodies) {
        const engine::Collider* body = BodyAround(foot, carried);
        if (!body)
            break;
        const float out = WayOut(body->WorldShape(), foot, towardsEye, reach);
        if (!std::isfinite(out))
            break;
        const Vec3 ahead = foot + towardsEye * out;
        const auto ground = GroundUnder(ahead, carried);
        foot = ground ? ground->point : ahead;
        // Out from what stands on a top, it stays on that top; where the top has no room before it, it is held on it.
        if (const engine::Collider* top = TopUnder(*body, carried)) {
            foot = OnItsTop(foot, *top);
            if (BodyAround(foot, carried) == body)
                foot.y = body->WorldBounds().max.y;
        }
    }
    return foot;
}

/// The side or the top of a body that the pointer's ray went in by, and where a thing aimed there stands.
struct Side {
    engine::Hit hit;
    std::optional<CarryTarget> there;
};

/// Where a thing aimed at a top stands: as aimed where it may, and else moved only as far as a refusal it could not be
/// seen to deserve asks.
Vec3 OnTheTop(Vec3 aimed, const Ray& ray, const engine::Collider& surface, const Entity& carried)
{
    const auto* movable = carried.Find<IMovable>();
    const Vec3 held = !movable || movable->CouldStandAt(aimed)
                          ? aimed
                          : WithinTheEdges(ClearOfWallsBehind(aimed, ray, surface, carried), ray, surface, carried);
    return ClearOfBoardsAbove(held, surface, carried);
}

/// Whether something stands between the eye and the middle of the thing's pot or base, were its foot there.
bool HiddenAt(Vec3 foot, const Ray& ray, const Entity& carried)
{
    constexpr float kNear = 0.1F;
    const Vec3 middle = carried.Get<engine::Collider>().WorldBounds().Center() - carried.Position() + foot;
    const Vec3 sight = middle - ray.origin;
    const float distance = glm::length(sight);
    const auto hits = Physics::Get().RaycastAll({ray.origin, sight / distance}, distance - kNear,
                                                {Layers::kSurface, Layers::kBlock, Layers::kItem});
    return std::ranges::any_of(hits, [&](const engine::Hit& hit) {
        return !hit.collider->entity().IsWithin(carried) && SwitchFloorButton::Shows(*hit.collider);
    });
}

/// Whether the top is narrower, one way or the other, than the thing's base is across its narrow way.
bool TooShallowFor(const engine::Collider& top, const Entity& carried)
{
    const Vec3 own = carried.Get<engine::Collider>().WorldShape().halfExtents;
    const Vec3 its = top.WorldShape().halfExtents;
    return std::min(its.x, its.z) < std::min(own.x, own.z);
}

/// Aimed at a wall just above a top that stands out from it, as a mantel does before a chimney breast, a thing would
/// go down behind the top, out of sight: it stands on that top instead, the first that the line of sight passed over
/// on its way to the wall. Where the ground before the wall is in sight, only a top that the line of sight passed over
/// lower than the thing is tall counts, one that the pointer is seen just above.
std::optional<engine::Hit> TopInFront(const engine::Hit& wall, const engine::Hit& ground, const Ray& ray,
                                      const Entity& carried, float furthestBelowSight)
{
    constexpr float kStep = 0.1F;
    /// As far as a top may stand out from the wall.
    constexpr float kFurthest = 3;
    /// Lower tops than this above the ground behind hide nothing.
    constexpr float kLowest = 0.5F;
    const float across = glm::length(Vec2(ray.direction.x, ray.direction.z));
    if (across == 0)
        return std::nullopt;
    for (float step = kStep; step <= kFurthest; step += kStep) {
        const Vec3 over = wall.point - ray.direction * (step / across);
        const auto below = Physics::Get().RaycastAll({over, -engine::kUp}, kRayLength,
                                                     {Layers::kSurface, Layers::kBlock, Layers::kItem});
        const auto first = std::ranges::find_if(below, [&](const engine::Hit& hit) {
            return !hit.collider->entity().IsWithin(carried) && SwitchFloorButton::Shows(*hit.collider);
        });
        if (first == below.end() || first->point.y < ground.point.y + kLowest)
            continue;
        // A lip too shallow to hold the thing, as a window's sill, hides nothing below it.
        if (first->collider->entity().layer == Layers::kSurface && TooShallowFor(*first->collider, carried))
            continue;
        if (first->collider->entity().layer == Layers::kSurface && over.y - first->point.y <= furthestBelowSight)
            return *first;
        break;
    }
    return std::nullopt;
}

/// What the thing covers seen from above, its leaves too, about its foot.
engine::Bounds SpreadOf(const Entity& carried)
{
    engine::Bounds spread = carried.Get<engine::Collider>().WorldBounds();
    for (const engine::Collider* part : carried.FindAllInChildren<engine::Collider>())
        if (part->entity().layer == Layers::kFoliage)
            spread.Enclose(part->WorldBounds());
    return {spread.min - carried.Position(), spread.max - carried.Position()};
}

/// Whether the middle of the thing's pot or base, with its foot there, lies under the top, seen from above.
bool PotUnder(const Entity& carried, Vec3 foot, const engine::Collider& top)
{
    const Vec2 middle = Footprint::Of(carried.Get<engine::Collider>(), foot).Centre();
    return Footprint::OfBox(top.WorldShape()).DistanceTo(middle) < 0;
}

/// A thing held before the side of a wall, or of a piece, under a top that juts out over that side, as a sill does over
/// a radiator, would grow through the top with its leaves, seen as broken. It stands out before the top's edge
/// instead, where it clears the top, on what is below there. Aimed under a sill, the pointer is on the wall, not on the
/// sill: the floor is what was aimed at. Aimed at a surface itself (`within`), as the floor just before a radiator
/// under a sill, it comes out only from under a top of another piece that has the middle of its pot under it, seen from
/// above (a pot may stand with its rim and leaves under a table's edge, and a board of the same bookcase is seen to
/// hold what stands under it), and only across that surface. A top no higher above its foot than a step is one that it
/// stands level with, as a counter's top round the basin of its sink.
Vec3 OutFromUnder(Vec3 foot, const Ray& ray, const Entity& carried, const engine::Collider* within = nullptr)
{
    constexpr float kGap = 0.05F;
    constexpr int kMostTops = 4;
    const Vec2 flat{ray.direction.x, ray.direction.z};
    const float height = HeightOf(carried);
    if (glm::length(flat) == 0 || height <= kGap)
        return foot;
    const Vec3 towardsEye = -Vec3(flat.x, 0, flat.y) / glm::length(flat);
    const engine::Bounds spread = SpreadOf(carried);
    const Vec3 half(spread.Extents().x, (height - kGap) / 2, spread.Extents().z);
    const Vec3 middle(spread.Center().x, kGap + half.y, spread.Center().z);
    for (int tops = 0; tops < kMostTops; ++tops) {
        const engine::Collider* over = nullptr;
        for (const engine::Collider* top :
             Physics::Get().Overlap(engine::Solid::Box(foot + middle, half), Layers::kSurface))
            if (!top->entity().IsWithin(carried) && SwitchFloorButton::Shows(*top) &&
                top->WorldBounds().min.y > foot.y && top->WorldBounds().max.y > foot.y + PlacementCheck::kStepOver &&
                !(within && (OfOnePiece(*top, *within) || !PotUnder(carried, foot, *top))))
                over = top;
        if (!over)
            break;
        const float out =
            WayOut(over->WorldShape(), foot + Vec3(middle.x, 0, middle.z), towardsEye, std::max(half.x, half.z) + kGap);
        if (!std::isfinite(out) || out <= 0)
            break;
        // Past the room's edge there is nothing to stand on out there: it stays where it was aimed.
        const auto ground = GroundUnder(foot + towardsEye * out, carried);
        if (!ground || (within && ground->collider != within))
            break;
        foot = ground->point;
    }
    return foot;
}

Side AtSide(const engine::Hit& hit, const Ray& ray, const Entity& carried)
{
    Side side{hit, std::nullopt};
    if (hit.normal.y > 0.5F) {
        side.there = CarryTarget{hit.point};
        return side;
    }
    const auto before = SurfaceBefore(hit, carried);
    // Before a piece that stands on a top, as a computer on a desk or a book on a shelf, a thing stays on that top, or
    // on what it came down on there, rather than go down below it or off the room, and comes out from under another top
    // only across it.
    if (const engine::Collider* top = TopUnder(*hit.collider, carried)) {
        const bool below = !before || before->point.y < top->WorldBounds().max.y - kLevel;
        const engine::Collider& on = below ? *top : *before->collider;
        const Vec3 foot = below ? OnItsTop(before ? before->point : Before(hit, carried), *top) : before->point;
        side.there = CarryTarget{OutFromUnder(ClearOfBoardsAbove(foot, on, carried), ray, carried, &on)};
    } else if (before) {
        const Vec3 foot = ClearOfBoardsAbove(before->point, *before->collider, carried);
        // Before a wall, or a fixed piece such as a window in it, the thing goes down to the ground, unless it would be
        // out of sight there, or a top stands out from the wall just under the pointer, as a shelf's end beside a post,
        // far above that ground.
        const float belowSight =
            HiddenAt(foot, ray, carried) ? std::numeric_limits<float>::infinity() : HeightOf(carried);
        const auto inFront = hit.collider->entity().layer == Layers::kItem
                                 ? std::nullopt
                                 : TopInFront(hit, *before, ray, carried, belowSight);
        side.there = CarryTarget{inFront ? OnTheTop(inFront->point, ray, *inFront->collider, carried)
                                         : OutFromUnder(foot, ray, carried)};
    }
    return side;
}

/// Whether the ray went in by the side of a carriable thing that stands on a top, such as a radio on a table, and a
/// thing aimed there is held on that top. The top of its box is no face that is seen.
bool IsFaceOnATop(const Side& piece, const Entity& carried)
{
    return piece.there && std::abs(piece.hit.normal.y) <= 0.5F && TopUnder(*piece.hit.collider, carried);
}

/// The hits in the order they are seen: a piece set in a wall's face, as a window, before the wall at the same depth.
std::vector<engine::Hit> SeenFirst(std::vector<engine::Hit> hits)
{
    constexpr float kFlush = 0.001F;
    for (std::size_t i = 1; i < hits.size(); ++i)
        if (hits[i].distance - hits[i - 1].distance < kFlush && IsPiece(*hits[i].collider) &&
            !IsPiece(*hits[i - 1].collider) && hits[i - 1].collider->entity().layer == Layers::kBlock)
            std::swap(hits[i], hits[i - 1]);
    return hits;
}

std::optional<CarryTarget> InTheAir(const Ray& ray)
{
    const Vec3 ground = ray.AtHeight(CameraMovement::Instance->entity().Position().y);
    const auto leaves = Physics::Get().Raycast({ground, -ray.direction}, kRayLength, Layers::kBoundary);
    if (!leaves)
        return CarryTarget{.foot = ground - ray.direction * kHoverDistance, .aloft = true};
    const auto enters = Physics::Get().Raycast(ray, kRayLength, Layers::kBoundary);
    if (!enters)
        return std::nullopt;
    return CarryTarget{.foot = (enters->point + leaves->point) / 2.0F, .aloft = true};
}

} // namespace

std::optional<CarryTarget> CarryTarget::Find(const Ray& ray, const Entity& carried)
{
    const Plant* plant = carried.Find<Plant>();
    const bool canHang = plant && plant->CanHang();
    const std::vector<engine::Hit> hits = SeenFirst(
        Physics::Get().RaycastAll(ray, kRayLength, {Layers::kSurface, Layers::kWall, Layers::kItem, Layers::kBlock}));
    // A plant wall lies on the face of a wall of the room.
    const auto hangsThere = [&](const engine::Hit& face) {
        return canHang && std::ranges::any_of(hits, [&](const engine::Hit& hit) {
                   const auto* wall = hit.collider->entity().Find<WallForPlants>();
                   return wall && wall->Faces(ray) && std::abs(hit.distance - face.distance) < kDip;
               });
    };
    // The side or the top of a wall or of a fixed piece of furniture that the ray went in by, and where a thing aimed
    // there stands: before the side, or on the top. The side of a carriable thing, such as an armchair, counts only
    // where the surface that the ray meets next lies under it, so that the thing would be inside it; beyond it, the
    // thing is seen there.
    std::optional<Side> side;
    std::optional<Side> piece;
    std::optional<Vec3> restingOn;
    for (const engine::Hit& hit : hits) {
        const Entity& other = hit.collider->entity();
        if (other.IsWithin(carried) || !SwitchFloorButton::Shows(*hit.collider))
            continue;
        if (other.layer == Layers::kSurface) {
            const Side* by = side ? &*side : piece && IsUnder(piece->hit, hit) ? &*piece : nullptr;
            if (by && !ShowsThrough(by->hit, hit, carried)) {
                // A carriable thing's box is no face that is seen: what the ray meets in it, such as a board, is, and
                // only where that is the floor under it does the thing go on its top, or before it.
                if (const auto top = piece && by == &*piece ? TopAbove(by->hit, carried) : std::nullopt)
                    return CarryTarget{InSight(ClearOfBoardsAbove(top->foot, *top->board, carried), ray, carried)};
                if (by->there)
                    return CarryTarget{
                        InSight(piece && by == &*piece ? OnItsTop(by->there->foot, *hit.collider) : by->there->foot,
                                ray, carried)};
                // With no room before it, it is held against the side rather than go in.
                if (IsUnder(by->hit, hit))
                    return CarryTarget{InSight(Before(by->hit, carried), ray, carried)};
            }
            // Past a carriable thing that stands on a top, as a radio on a table, the ray goes down beyond that top:
            // the thing aimed at stays on the top, where the player points.
            if (piece && !by && IsFaceOnATop(*piece, carried) && piece->there->foot.y > hit.point.y + kLevel)
                return CarryTarget{InSight(piece->there->foot, ray, carried)};
            if (const auto over = OverTheFarEdge(ray, hit, carried))
                return CarryTarget{by || piece ? InSight(*over, ray, carried) : *over};
            // Where it may stand as aimed it stands there; only a refusal it could not be seen to deserve moves it.
            const Vec3 aimed = ClearOfRails(OnTop(hit, carried), ray, *hit.collider, carried);
            const Vec3 onTop = OnTheTop(aimed, ray, *hit.collider, carried);
            // Leaves that would grow through a top over the place are what is seen there.
            const Vec3 foot = carried.Find<Plant>() ? OutFromUnder(onTop, ray, carried, hit.collider) : onTop;
            // Where the pointer is on the surface itself, the thing's foot is in view.
            return CarryTarget{by || piece ? InSight(foot, ray, carried) : foot};
        }
        if (const auto* wall = other.Find<WallForPlants>(); wall && canHang && wall->Faces(ray))
            return CarryTarget{wall->HangingPoint(hit.point), wall};
        // Trash dips into a can. Anything else is held over the can, where it cannot be set down, rather than on the
        // floor behind it, which would take it out of sight as if it had gone in.
        if (other.Find<TrashCanUI>() || other.Find<BoxOnLevel>()) {
            const engine::Bounds holder = hit.collider->WorldBounds();
            return CarryTarget{{holder.Center().x, holder.max.y - kDip, holder.Center().z}};
        }
        if (other.layer == Layers::kBlock && RailOverATop(*hit.collider, hit.point.y))
            continue;
        // A wall, a piece of furniture or another thing met beyond a thing's side is seen through it: the ray has left
        // the thing.
        const bool block = other.layer == Layers::kBlock && !hangsThere(hit) && !side;
        const bool thing = other.layer == Layers::kItem && !side;
        if (block || thing) {
            // Nor does it go on into a wall behind such a thing.
            if (block && piece && IsFaceOnATop(*piece, carried))
                return CarryTarget{InSight(piece->there->foot, ray, carried)};
            if (const auto top = block ? TopAbove(hit, carried) : std::nullopt)
                return CarryTarget{InSight(ClearOfBoardsAbove(top->foot, *top->board, carried), ray, carried)};
            (block ? side : piece) = AtSide(hit, ray, carried);
            if (block)
                piece.reset();
        }
        if ((other.layer == Layers::kBlock || other.layer == Layers::kItem) && !restingOn)
            restingOn = hit.normal.y > 0.5F ? hit.point : Before(hit, carried);
    }
    if (side && side->there)
        return CarryTarget{InSight(side->there->foot, ray, carried)};
    // A body is no window: a thing aimed at a wall with nothing behind it rests on its top or against its side,
    // refused.
    if (restingOn)
        return CarryTarget{*restingOn};
    return InTheAir(ray);
}

} // namespace game
