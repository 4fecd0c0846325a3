#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/Layers.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/Footprint.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

#include <map>
#include <sstream>

namespace game {

namespace {

using engine::Collider;

bool IsShown(const Collider& collider)
{
    const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
    return !floors || floors->ShowsSecondFloor() == (collider.WorldBounds().Center().y > 0);
}

/// Whether the point lies inside the box by more than `depth` across and a hair up and down.
bool Inside(const engine::Solid& box, Vec3 point, float depth)
{
    constexpr float kHair = 0.05F;
    const Vec3 local = glm::abs(glm::inverse(box.rotation) * (point - box.center));
    return glm::all(glm::lessThan(local, box.halfExtents - Vec3(depth, kHair, depth)));
}

std::string NameOf(const Collider& collider)
{
    const Entity& volume = collider.entity();
    return volume.name == "Block" && volume.Parent() ? volume.Parent()->name : collider.Owner().name;
}

/// Whether the thing stands on a board of the shelf or the trolley whose one box the collider is.
bool OnItsBoard(const Collider& body, Vec3 foot)
{
    if (body.entity().layer != Layers::kItem)
        return false;
    return std::ranges::any_of(body.entity().FindAllInChildren<Collider>(), [&](const Collider* board) {
        const engine::Bounds top = board->WorldBounds();
        return board->entity().layer == Layers::kSurface && std::abs(top.max.y - foot.y) < 0.1F &&
               Footprint::OfBox(board->WorldShape()).DistanceTo({foot.x, foot.z}) < 0;
    });
}

struct HeldInSight : testing::TestWithParam<std::string>, RoomPlay {
    HeldInSight() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}

    /// What the pointer is on first, if anything.
    static const engine::Hit* PointedAt(const std::vector<engine::Hit>& hits, const Entity& carried)
    {
        for (const engine::Hit& hit : hits)
            if (!hit.collider->entity().IsWithin(carried) && IsShown(*hit.collider))
                return &hit;
        return nullptr;
    }

    /// The body that hides the middle of the thing's pot, or base, from the camera, if any.
    static const Collider* HiddenBy(const Carriable& thing, Vec3 foot)
    {
        const Collider& body = thing.entity().Get<Collider>();
        const engine::Bounds box = body.WorldBounds();
        const Vec3 middle = box.Center() - thing.entity().Position() + foot;
        // More than half the pot or the base is inside, beyond what is seen out from under the edge of a table.
        const float depth = std::max(box.Extents().x, box.Extents().z) / 2;
        const Vec3 eye = engine::Camera::Main->GetView().position;
        const float distance = glm::distance(eye, middle);
        for (const engine::Hit& hit : engine::Physics::Get().RaycastAll({eye, glm::normalize(middle - eye)}, distance,
                                                                        {Layers::kBlock, Layers::kItem}))
            if (!hit.collider->entity().IsWithin(thing.entity()) && IsShown(*hit.collider) &&
                Inside(hit.collider->WorldShape(), middle, depth) && !OnItsBoard(*hit.collider, foot))
                return hit.collider;
        return nullptr;
    }

    void TryAll(Carriable& thing, std::vector<std::string>& faults, int& tried)
    {
        constexpr int kAcross = 96;
        constexpr int kUp = 54;
        const Vec2 screen(engine::Screen::Size());
        for (int i = 0; i < kAcross; ++i)
            for (int j = 0; j < kUp; ++j) {
                const Vec2 pixel = screen * (Vec2(i, j) + 0.5F) / Vec2(kAcross, kUp);
                const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(pixel);
                const auto hits =
                    engine::Physics::Get().RaycastAll(ray, 300, {Layers::kSurface, Layers::kBlock, Layers::kItem});
                const engine::Hit* on = PointedAt(hits, thing.entity());
                if (!on || on->collider->entity().layer == Layers::kSurface)
                    continue;
                const auto target = CarryTarget::Find(ray, thing.entity());
                if (!target || target->wall)
                    continue;
                ++tried;
                const Collider* hider = HiddenBy(thing, target->foot);
                if (!hider)
                    continue;
                std::ostringstream line;
                const Vec3 foot = target->foot;
                line << GetParam() << ": " << thing.entity().name << " aimed at " << NameOf(*on->collider) << " (pixel "
                     << pixel.x << ", " << 768 - pixel.y << ") held at " << foot.x << ", " << foot.y << ", " << foot.z
                     << (thing.CouldStandAt(foot) ? " green" : " red") << ", hidden by " << NameOf(*hider);
                faults.push_back(line.str());
            }
    }
};

INSTANTIATE_TEST_SUITE_P(Placement, HeldInSight, testing::ValuesIn(support::AllRooms()));

TEST_P(HeldInSight, AThingAimedAtFurnitureIsHeldWhereItIsSeen)
{
    engine::Screen::Get().Resize({1366, 768});
    host.Wait(1);
    std::vector<std::string> faults;
    int tried = 0;
    const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
    for (int floor = 0; floor < (floors ? 2 : 1); ++floor) {
        for (const PlantName name : {PlantName::African_Violet, PlantName::Snake_plant, PlantName::Pachira}) {
            TryAll(TakePlant(Assets::PlantOf(name)), faults, tried);
            Hand().RemoveCarried();
            host.Wait(0.1F);
        }
        if (floors) {
            floors->SwitchFloor();
            host.Wait(1.5F);
        }
    }
    EXPECT_GT(tried, 0);
    std::map<std::string, int> kinds;
    for (const auto& fault : faults) {
        std::string kind =
            fault.substr(0, fault.find(" (pixel")) + " |" +
            fault.substr(fault.rfind(" red") != std::string::npos && fault.rfind(" red") > fault.find("held")
                             ? fault.rfind(" red")
                             : fault.rfind(" green"));
        ++kinds[kind];
    }
    std::string all;
    for (const auto& [kind, count] : kinds)
        all += std::to_string(count) + " x " + kind + "\n";
    for (std::size_t i = 0; i < faults.size(); i += std::max<std::size_t>(1, faults.size() / 15))
        all += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << tried << ":\n" << all;
}

} // namespace

} // namespace game
