/*
 * Picks out a room's walls and tests whether they stand between two points. MarkWalls judges
 * blocks by their size and tags them; WallBetween and WallsWithin look for that tag, so they
 * depend on its having run.
 */
#include "game/room/zones/Walls.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kThickest = 1.5F;
constexpr float kShortest = 2.5F;
constexpr float kLowest = 2.5F;
constexpr float kAboveGround = 0.5F;
/// The line is drawn so high above both points, where every wall surely stands.
constexpr float kLineHeight = 1;

bool IsWall(const engine::Bounds& box, float ground)
{
    const Vec3 size = box.Size();
    return box.min.y <= ground + kAboveGround && box.max.y >= ground + kLowest &&
           std::min(size.x, size.z) <= kThickest && std::max(size.x, size.z) >= kShortest;
}

} // namespace

void MarkWalls(Entity& shapes, float ground)
{
    for (engine::Collider* block : shapes.FindAllInChildren<engine::Collider>(engine::Search::IncludeInactive))
        if (block->entity().layer == Layers::kBlock && IsWall(block->WorldBounds(), ground))
            block->entity().tag = Tags::kWall;
}

std::vector<engine::Mat4> WallsWithin(engine::Solid reach)
{
    // Raised like WallBetween's line, so that the overlap looks for blocks at the height where
    // that line runs.
    reach.center.y += kLineHeight;
    std::vector<engine::Mat4> walls;
    for (const engine::Collider* block : engine::Physics::Get().Overlap(reach, Layers::kBlock))
        if (block->entity().tag == Tags::kWall) {
            // Lowered as far as WallBetween raises its line.
            const engine::Solid box = block->WorldShape();
            walls.push_back(
                glm::inverse(engine::Compose(box.center - engine::kUp * kLineHeight, box.rotation, box.halfExtents)));
        }
    return walls;
}

bool WallBetween(Vec3 from, Vec3 to)
{
    from.y += kLineHeight;
    to.y += kLineHeight;
    const float distance = glm::distance(from, to);
    // Equal points have no direction, and the division below would be by zero.
    if (distance == 0)
        return false;
    const auto hits = engine::Physics::Get().RaycastAll({from, (to - from) / distance}, distance, Layers::kBlock);
    return std::ranges::any_of(hits, [](const engine::Hit& hit) { return hit.collider->entity().tag == Tags::kWall; });
}

} // namespace game
