#include "game/room/carry/CarryTarget.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/TrashCanUI.h"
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

/// The back of a bookcase stands for the board below it, which is too narrow a strip on the screen to aim at.
std::optional<engine::Hit> BoardBelow(const engine::Hit& back, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    constexpr float kCompartmentHeight = 2.2F;
    if (std::abs(back.normal.y) > 0.5F)
        return std::nullopt;
    const float halfDepth = glm::dot(glm::abs(back.normal), carried.Get<engine::Collider>().WorldBounds().Size()) / 2;
    const Vec3 before = back.point + back.normal * (halfDepth + kGap);
    const auto board = Physics::Get().Raycast({before, -engine::kUp}, kCompartmentHeight, Layers::kSurface);
    if (!board || !OfOnePiece(*board->collider, *back.collider))
        return std::nullopt;
    return board;
}

/// From its foot to its top.
float HeightOf(const Entity& carried)
{
    if (const Plant* plant = carried.Find<Plant>())
        return plant->Height();
    return carried.Get<engine::Collider>().WorldBounds().Size().y;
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
    for (const engine::Hit& hit :
         Physics::Get().RaycastAll(ray, kRayLength, {Layers::kSurface, Layers::kWall, Layers::kItem, Layers::kBlock})) {
        const Entity& other = hit.collider->entity();
        if (other.IsWithin(carried))
            continue;
        if (other.layer == Layers::kSurface)
            return CarryTarget{ClearOfBoardsAbove(OnTop(hit), *hit.collider, carried)};
        if (other.layer == Layers::kBlock)
            if (const auto board = BoardBelow(hit, carried))
                return CarryTarget{ClearOfBoardsAbove(board->point, *board->collider, carried)};
        if (const auto* wall = other.Find<WallForPlants>(); wall && canHang && wall->Faces(ray))
            return CarryTarget{wall->HangingPoint(hit.point), wall};
        // Trash dips into a can. Anything else is held over the can, where it cannot be set down, rather than on the
        // floor behind it, which would take it out of sight as if it had gone in.
        if (other.Find<TrashCanUI>() || other.Find<BoxOnLevel>()) {
            const engine::Bounds holder = hit.collider->WorldBounds();
            return CarryTarget{{holder.Center().x, holder.max.y - kDip, holder.Center().z}};
        }
    }
    return InTheAir(ray);
}

} // namespace game
