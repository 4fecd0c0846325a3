#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/room/RoomSweep.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/MovableItem.h"
#include "game/tasks/TaskScript.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Bounds;
using engine::Collider;

/// How finely each top of a task's place is walked.
constexpr float kStep = 0.1F;
/// A place may begin a little above the top it lies on.
constexpr float kBelowPlace = 0.5F;

/// A place that a task counts things in, and what it counts there: the items of these names, or else plants.
struct Place {
    std::string task;
    std::string zone;
    std::vector<std::string> items;
};

std::vector<Place> PlacesOf(const TaskTable& table)
{
    std::vector<Place> places;
    for (const TaskDefinition& task : table.tasks) {
        if (const auto* items = std::get_if<ItemsInZone>(&task.goal))
            for (const std::string& zone : items->zones)
                places.push_back({task.name, zone, items->names});
        else if (const auto* plants = std::get_if<PlantsInZone>(&task.goal))
            places.push_back({task.name, plants->zone, {}});
        else if (const auto* each = std::get_if<PlantInEachZone>(&task.goal))
            for (const std::string& zone : each->zones)
                places.push_back({task.name, zone, {}});
        else if (const auto* cactus = std::get_if<CactusInZone>(&task.goal))
            places.push_back({task.name, cactus->zone, {}});
    }
    return places;
}

float OverlapOnTheGround(const Bounds& a, const Bounds& b)
{
    const Vec3 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec3(0));
    return size.x * size.z;
}

struct TaskPlaces : testing::TestWithParam<std::string>, RoomPlay {
    TaskPlaces() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) { host.SettleAtTheFirstWindowSize(); }

    static TaskScript* Script() { return engine::Scene::Get().Root().FindInChildren<TaskScript>(); }

    /// The tops that mostly lie in the place, at its height: every spot on them where the thing may stand is the
    /// place's. What stands on a carriable thing's top goes with that thing, and is left out.
    static std::vector<const Collider*> TopsOf(const Bounds& place)
    {
        std::vector<const Collider*> tops;
        for (const Collider* top : engine::Scene::Get().Root().FindAllInChildren<Collider>()) {
            const Bounds box = top->WorldBounds();
            const Vec3 size = box.Size();
            if (top->entity().layer == Layers::kSurface && IsShown(*top) && !top->entity().FindInParents<Carriable>() &&
                box.max.y >= place.min.y - kBelowPlace && box.max.y <= place.max.y &&
                OverlapOnTheGround(box, place) * 2 > size.x * size.z)
                tops.push_back(top);
        }
        return tops;
    }

    /// Every spot on the tops where the carried thing is accepted but, set down there, would not be counted; and the
    /// last where it is accepted.
    static std::optional<Vec3> Uncounted(const Carriable& thing, const Bounds& place, engine::Layer layer,
                                         const std::string& what, std::vector<std::string>& faults)
    {
        std::optional<Vec3> accepted;
        const engine::Solid area = engine::Solid::Box(place);
        for (const Collider* top : TopsOf(place)) {
            const Bounds box = top->WorldBounds();
            for (float x = box.min.x; x <= box.max.x; x += kStep)
                for (float z = box.min.z; z <= box.max.z; z += kStep) {
                    const Vec3 foot(x, box.max.y, z);
                    if (!const_cast<Carriable&>(thing).CheckIfCanPlace(foot))
                        continue;
                    accepted = foot;
                    const Vec3 offset = foot - thing.entity().Position();
                    const bool counted =
                        std::ranges::any_of(thing.entity().FindAllInChildren<Collider>(), [&](const Collider* part) {
                            engine::Solid shape = part->WorldShape();
                            shape.center += offset;
                            return part->entity().layer == layer && area.Overlaps(shape);
                        });
                    if (!counted)
                        faults.push_back(testing::PrintToString(std::tuple(what, top->Owner().name, x, foot.y, z)));
                }
        }
        return accepted;
    }

    /// Picks up an item of the name in the room, or takes the first out of the box that holds it.
    bool TakeOne(const std::string& name)
    {
        const auto items = ShownItemsBySize(host);
        if (const auto item =
                std::ranges::find(items, name, [](const MovableItem* each) { return each->entity().name; });
            item != items.end())
            return player.PickUp((*item)->entity());
        for (const BoxOnLevel* box : host.Root().FindAllInChildren<BoxOnLevel>())
            if (IsShown(box->entity().Get<Collider>()) &&
                std::ranges::any_of(box->itemsInBox, [&](const auto& in) { return in->name == name; }))
                return player.TakeFrom(box->entity()) && Hand().Carried()->entity().name == name;
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(Story, TaskPlaces, testing::ValuesIn([] {
                             std::vector<std::string> scenes;
                             for (int level = 1; level < Levels::kCount; ++level)
                                 scenes.push_back(Levels::Scene(level));
                             return scenes;
                         }()));

// A thing that a task counts in a place counts wherever on the place's tops it is accepted, turned either way: a book
// set down at the front of a bookcase's board is in the bookcase.
TEST_P(TaskPlaces, CountWhatIsAcceptedAnywhereOnTheirTops)
{
    const TaskScript* script = Script();
    ASSERT_TRUE(script);
    std::vector<std::string> faults;
    for (const Place& place : PlacesOf(script->Table())) {
        const Bounds zone = script->Roles().One(place.zone).Get<Collider>().WorldBounds();
        ShowFloor(host, zone.Center().y > 0);
        if (place.items.empty()) {
            TakePlant(Assets::PlantOf(PlantName::Cactus));
            host.Wait(0.5F);
            Uncounted(dynamic_cast<const Carriable&>(*Hand().Carried()), zone, Layers::kPlant, place.zone, faults);
            ASSERT_TRUE(player.PutAway());
            continue;
        }
        for (const std::string& name : place.items) {
            ASSERT_TRUE(TakeOne(name)) << name;
            auto& thing = dynamic_cast<Carriable&>(*Hand().Carried());
            const Quat held = thing.entity().Rotation();
            std::optional<Vec3> accepted;
            for (const float turn : {0.0F, 90.0F}) {
                thing.entity().SetRotation(engine::AngleAxis(turn, engine::kUp) * held);
                accepted = Uncounted(thing, zone, Layers::kItem, place.zone + " " + name, faults);
            }
            // Back where it stood, or, out of a box, in the place.
            thing.entity().SetRotation(held);
            if (!player.SetDown()) {
                ASSERT_TRUE(accepted && player.CarryTo(*accepted) && player.SetDown()) << name;
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " spots, some of them:\n" << SomeOf(faults);
}

} // namespace

} // namespace game
