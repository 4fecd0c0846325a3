#include "game/room/carry/CarryTarget.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/Tags.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/plants/Plant.h"

namespace game {

namespace {

using engine::Physics;
using engine::Ray;

constexpr float kRayLength = 100;
/// Outside the room a thing floats this far before the ground.
constexpr float kHoverDistance = 5;
/// What is held over a can or a box dips into it by this much.
constexpr float kDip = 0.1F;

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
std::optional<Vec3> OnBoardBelow(const engine::Hit& back, const Entity& carried)
{
    constexpr float kGap = 0.05F;
    constexpr float kCompartmentHeight = 2.2F;
    if (std::abs(back.normal.y) > 0.5F)
        return std::nullopt;
    const float halfDepth = glm::dot(glm::abs(back.normal), carried.Get<engine::Collider>().WorldBounds().Size()) / 2;
    const Vec3 before = back.point + back.normal * (halfDepth + kGap);
    const auto board = Physics::Get().Raycast({before, -engine::kUp}, kCompartmentHeight, Layers::kSurface);
    if (!board || board->collider->entity().Parent() != back.collider->entity().Parent())
        return std::nullopt;
    return board->point;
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
            return CarryTarget{OnTop(hit)};
        if (other.layer == Layers::kBlock)
            if (const auto foot = OnBoardBelow(hit, carried))
                return CarryTarget{*foot};
        if (const auto* wall = other.Find<WallForPlants>(); wall && canHang && wall->Faces(ray))
            return CarryTarget{wall->HangingPoint(hit.point), wall};
        if ((carried.tag == Tags::kTrash && other.Find<TrashCanUI>()) || other.Find<BoxOnLevel>()) {
            const engine::Bounds holder = hit.collider->WorldBounds();
            return CarryTarget{{holder.Center().x, holder.max.y - kDip, holder.Center().z}};
        }
    }
    return InTheAir(ray);
}

} // namespace game
