#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/Footprint.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace game {

namespace {

using engine::Collider;

/// Between the points tried on a surface's top.
constexpr float kStep = 0.2F;
/// Points this near a surface's rim are left to the edge rule of the placement check.
constexpr float kRim = 0.05F;

struct RoomBounds : testing::TestWithParam<std::string> {
    static bool IsShown(const Collider& collider)
    {
        const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
        return collider.IsActiveAndEnabled() &&
               (!floors || floors->ShowsSecondFloor() == collider.entity().IsWithin(*floors->SecondFloor));
    }

    /// Under a wall, or under the rest of a piece of furniture: nothing can be set there.
    static bool IsWalledOff(Vec3 point)
    {
        constexpr Vec3 kProbe{0.02F, 0.1F, 0.02F};
        return !engine::Physics::Get()
                    .Overlap(engine::Solid::Box(point + engine::kUp * (kProbe.y + 0.05F), kProbe), Layers::kBlock)
                    .empty();
    }

    /// The points of every shown surface's top that no bounds box holds, as the placement check reads the bounds.
    std::vector<std::string> Uncovered() const
    {
        std::vector<const Collider*> surfaces, bounds;
        for (const Collider* collider : host.Root().FindAllInChildren<Collider>()) {
            if (collider->entity().layer == Layers::kSurface && IsShown(*collider))
                surfaces.push_back(collider);
            else if (collider->entity().layer == Layers::kBoundary && collider->IsActiveAndEnabled())
                bounds.push_back(collider);
        }
        std::vector<std::string> faults;
        for (const Collider* surface : surfaces) {
            const engine::Solid shape = surface->WorldShape();
            const float height = surface->WorldBounds().max.y;
            const Vec3 across = shape.rotation * engine::kRight;
            const Vec3 along = shape.rotation * engine::kForward;
            const Vec2 half = glm::max(Vec2(shape.halfExtents.x, shape.halfExtents.z) - kRim, Vec2(0));
            int missed = 0;
            Vec3 first{0};
            const glm::ivec2 steps = glm::max(glm::ivec2(glm::ceil(2.0F * half / kStep)), glm::ivec2(1));
            for (int i = 0; i <= steps.x; ++i)
                for (int j = 0; j <= steps.y; ++j) {
                    const Vec2 local = half * (2.0F * Vec2(i, j) / Vec2(steps) - 1.0F);
                    const Vec3 point =
                        Vec3(shape.center.x, height, shape.center.z) + across * local.x + along * local.y;
                    if (IsWalledOff(point))
                        continue;
                    const bool held = std::ranges::any_of(bounds, [&](const Collider* box) {
                        const engine::Bounds room = box->WorldBounds();
                        return room.min.y <= height && room.max.y >= height &&
                               Footprint::OfBox(box->WorldShape()).DistanceTo({point.x, point.z}) <= 0;
                    });
                    if (!held && missed++ == 0)
                        first = point;
                }
            if (missed > 0) {
                std::ostringstream fault;
                fault << surface->Owner().name << " (" << surface->entity().name << "), top at " << height << ": "
                      << missed << " points outside the room, first at " << first.x << ", " << first.z;
                faults.push_back(fault.str());
            }
        }
        return faults;
    }

    support::GameHost host{{.scene = GetParam()}};
};

// A thing may be set down wherever a player sees room to stand it: the bounds reach every floor, sill, table and
// board, up to the walls, so that only a place off the room is refused for leaving it.
TEST_P(RoomBounds, HoldEverySurfaceOfTheRoom)
{
    host.Wait(1);
    std::vector<std::string> faults = Uncovered();
    if (const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance) {
        floors->SwitchFloor();
        host.Wait(2);
        std::ranges::move(Uncovered(), std::back_inserter(faults));
    }
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << GetParam() << ":\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomBounds, testing::ValuesIn(support::AllRooms()));

} // namespace

} // namespace game
