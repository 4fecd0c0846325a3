#include "game/room/carry/CarryTarget.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/plants/Plant.h"

#include <algorithm>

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

bool OfOnePiece(const engine::Collider& a, const engine::Collider& b)
{
    return a.entity().Parent() == b.entity().Parent();
}

/// A board's edge stands for its top.
Vec3 OnTop(const engine::Hit& hit)
{
    constexpr float kInset = 0.1F;
    if (hit.normal.y > 0.5F)
        return hit.point;
    const Vec3 inside = hit.point - hit.normal * kInset;
    return {inside.x, hit.collider->WorldBounds().max.y, inside.z};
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

/// Where a thing held against the side of a body has its foot.
Vec3 Before(const engine::Hit& side, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    return side.point + side.normal * (HalfDepth(side, carried) + kGap);
}

/// The side of a body stands for the surface below, before it: a thing aimed at a wall, a cabinet's front or the back
/// of a bookcase stands on the floor, the sill or the board in front of it, where it is seen, rather than in the air or
/// inside the body.
std::optional<engine::Hit> SurfaceBefore(const engine::Hit& side, const Entity& carried)
{
    if (std::abs(side.normal.y) > 0.5F)
        return std::nullopt;
    const Vec3 before = Before(side, carried);
    for (const engine::Hit& below : Physics::Get().RaycastAll({before, -engine::kUp}, kRayLength, Layers::kSurface))
        if (!below.collider->entity().IsWithin(carried) && SwitchFloorButton::Shows(*below.collider))
            return below;
    return std::nullopt;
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

/// Whether a thing aimed through the side or the top of a wall or of a fixed piece at a surface behind it is seen
/// there: mostly out from under the edge of a table, over a low step, or on the board of a bookcase, but not inside a
/// cupboard, nor beyond a wall.
bool ShowsThrough(const engine::Hit& side, const engine::Hit& surface, const Entity& carried)
{
    const engine::Collider& body = *side.collider;
    if (!IsUnder(side, surface))
        return false;
    // Most of it stands out in front of the side, or above the body.
    const float inside = glm::dot(side.point - surface.point, side.normal);
    return surface.collider->entity().IsWithin(body.Owner()) ||
           inside <= std::min(HalfDepth(side, carried), Reach(carried)) / 2 ||
           body.WorldBounds().max.y < surface.point.y + HeightOf(carried) / 2;
}

/// Where a thing aimed at the side of a piece of furniture just under its top, or under the lip of a top that juts out
/// over it, stands: on that top, as a person pointing at a table or a mantel means. Under the table, or on the floor
/// before it, the thing and its badge would hide the table. Not for the room's own walls and steps (only furniture is
/// outlined), nor lower down a cupboard's front.
struct Top {
    Vec3 foot;
    const engine::Collider* board;
};
std::optional<Top> TopAbove(const engine::Hit& side, const Entity& carried)
{
    const Entity* piece = side.collider->entity().Parent();
    if (side.normal.y < -0.5F || !piece || !piece->Find<engine::Outline>())
        return std::nullopt;
    constexpr float kGap = 0.05F;
    const float reach = HeightOf(carried) / 2;
    // Seen under the lip of a board that juts out over the body, as a mantel does, the body's own top is met first.
    const bool underTheLip = side.normal.y > 0.5F;
    const Vec3 inside = underTheLip ? side.point : side.point - side.normal * (HalfDepth(side, carried) + kGap);
    for (const engine::Hit& top : Physics::Get().RaycastAll({inside, engine::kUp}, reach, Layers::kSurface))
        if (OfOnePiece(*top.collider, *side.collider) && SwitchFloorButton::Shows(*top.collider))
            return Top{{inside.x, top.collider->WorldBounds().max.y, inside.z}, top.collider};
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

/// A top that the line of sight passes just beyond, at the top's own height, on its far side, before it comes down to
/// the surface that it meets much lower: a thing too low to reach up to the top, stood there behind and below it, would
/// be seen over the top's edge among what stands on it, as if it lay there. It is held at the top's height instead,
/// over that edge, where it shows for what it is. Aimed further beyond, it stands on the lower surface. Only a top that
/// the thing could stand on, and not a board under another, such as a bench's lower shelf, on which nothing is seen
/// from above.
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
        if (beyond > 0 && beyond < reach && print.DistanceTo(Vec2(seen.x, seen.z) - away * beyond) < beyond) {
            nearest = seen;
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
/// the top rather than be refused for hanging over an edge no one sees. The near edge and the sides are in sight, and a
/// thing over them is refused where it is seen over them.
Vec3 WithinTheFarEdge(Vec3 foot, const Ray& ray, const engine::Collider& surface, const Entity& carried)
{
    constexpr float kInside = 0.02F;
    const Vec2 flat{ray.direction.x, ray.direction.z};
    if (glm::length(flat) == 0)
        return foot;
    const Vec2 away = glm::normalize(flat);
    const engine::Solid top = surface.WorldShape();
    const Vec3 half = carried.Get<engine::Collider>().WorldBounds().Extents();
    const float reach = std::max(half.x, half.z);
    Vec3 local = glm::inverse(top.rotation) * (foot - top.center);
    for (const int axis : {0, 2}) {
        const float room = top.halfExtents[axis] - reach - kInside;
        if (room <= 0 || std::abs(local[axis]) <= room)
            continue;
        Vec3 outward(0);
        outward[axis] = local[axis] > 0 ? 1.0F : -1.0F;
        const Vec3 edge = top.rotation * outward;
        if (glm::dot(Vec2(edge.x, edge.z), away) > 0.25F && std::abs(local[axis]) < top.halfExtents[axis])
            local[axis] = outward[axis] * room;
    }
    const Vec3 held = top.center + top.rotation * local;
    return {held.x, foot.y, held.z};
}

std::optional<CarryTarget> InTheAir(const Ray& ray)
{
    const Vec3 ground = ray.AtHeight(CameraMovement::Instance->entity().Position().y);
    const auto leaves = Physics::Get().Raycast({ground, -ray.direction}, kRayLength, Layers::kBoundary);
    if (!leaves)
        return CarryTarget{ground - ray.direction * kHoverDistance};
    const auto enters = Physics::Get().Raycast(ray, kRayLength, Layers::kBoundary);
    if (!enters)
        return std::nullopt;
    return CarryTarget{(enters->point + leaves->point) / 2.0F};
}

} // namespace

std::optional<CarryTarget> CarryTarget::Find(const Ray& ray, const Entity& carried)
{
    const Plant* plant = carried.Find<Plant>();
    const bool canHang = plant && plant->CanHang();
    const std::vector<engine::Hit> hits =
        Physics::Get().RaycastAll(ray, kRayLength, {Layers::kSurface, Layers::kWall, Layers::kItem, Layers::kBlock});
    // A plant wall lies on the face of a wall of the room.
    const auto hangsThere = [&](const engine::Hit& face) {
        return canHang && std::ranges::any_of(hits, [&](const engine::Hit& hit) {
                   const auto* wall = hit.collider->entity().Find<WallForPlants>();
                   return wall && wall->Faces(ray) && std::abs(hit.distance - face.distance) < kDip;
               });
    };
    // The side or the top of a wall or of a fixed piece of furniture that the ray went in by, and where a thing aimed
    // there stands: before the side, or on the top.
    std::optional<engine::Hit> side;
    std::optional<CarryTarget> there;
    std::optional<Vec3> restingOn;
    for (const engine::Hit& hit : hits) {
        const Entity& other = hit.collider->entity();
        if (other.IsWithin(carried) || !SwitchFloorButton::Shows(*hit.collider))
            continue;
        if (other.layer == Layers::kSurface) {
            if (side && !ShowsThrough(*side, hit, carried)) {
                if (there)
                    break;
                // With no room before it, it is held against the side rather than go in.
                if (IsUnder(*side, hit))
                    return CarryTarget{Before(*side, carried)};
            }
            if (const auto over = OverTheFarEdge(ray, hit, carried))
                return CarryTarget{*over};
            // Where it may stand as aimed it stands there; only a refusal it could not be seen to deserve moves it.
            const Vec3 aimed = OnTop(hit);
            const auto* movable = carried.Find<IMovable>();
            const Vec3 held = !movable || movable->CouldStandAt(aimed)
                                  ? aimed
                                  : WithinTheFarEdge(ClearOfWallsBehind(aimed, ray, *hit.collider, carried), ray,
                                                     *hit.collider, carried);
            return CarryTarget{ClearOfBoardsAbove(held, *hit.collider, carried)};
        }
        if (const auto* wall = other.Find<WallForPlants>(); wall && canHang && wall->Faces(ray))
            return CarryTarget{wall->HangingPoint(hit.point), wall};
        // Trash dips into a can. Anything else is held over the can, where it cannot be set down, rather than on the
        // floor behind it, which would take it out of sight as if it had gone in.
        if (other.Find<TrashCanUI>() || other.Find<BoxOnLevel>()) {
            const engine::Bounds holder = hit.collider->WorldBounds();
            return CarryTarget{{holder.Center().x, holder.max.y - kDip, holder.Center().z}};
        }
        if (other.layer == Layers::kBlock && !side && !hangsThere(hit)) {
            if (const auto top = TopAbove(hit, carried))
                return CarryTarget{ClearOfBoardsAbove(top->foot, *top->board, carried)};
            side = hit;
            if (hit.normal.y > 0.5F)
                there = CarryTarget{hit.point};
            else if (const auto before = SurfaceBefore(hit, carried))
                there = CarryTarget{ClearOfBoardsAbove(before->point, *before->collider, carried)};
        }
        if ((other.layer == Layers::kBlock || other.layer == Layers::kItem) && !restingOn)
            restingOn = hit.normal.y > 0.5F ? hit.point : Before(hit, carried);
    }
    if (there)
        return there;
    // A body is no window: a thing aimed at a wall with nothing behind it rests on its top or against its side,
    // refused.
    if (restingOn)
        return CarryTarget{*restingOn};
    return InTheAir(ray);
}

} // namespace game
