/*
 * Checks what each kind of task goal counts and when it is met, in a small room where things are
 * put straight into place. For goals about zones, ExpectCases takes each row through Arrange,
 * which moves pooled things, and Measure, which runs a new TaskCheck. For goals about listed
 * things, boxes or devices, Many makes the entities and enters them under the role that the goal
 * names. GrowPlants must come before any row that names a plant, because Arrange finds things only
 * in the pool. Checks of a move are kept from run to run instead, since they remember where the
 * move began.
 */
#include "engine/model/Models.h"
#include "engine/scene/Scene.h"
#include "game/room/RoomFixture.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/devices/Device.h"
#include "game/scenes/things/Devices.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/Items.h"
#include "game/tasks/TaskCheck.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using support::kLowerFloor;
using support::kUpperFloor;

/// Where a case puts things. The zones stand on the upper floor, which the room shows first, clear of its sun and
/// its lamp; "downstairs" is right below the shelf.
enum class Place { Away, Shelf, Hall, Downstairs };

Vec3 Centre(Place place)
{
    switch (place) {
    case Place::Shelf: return {0, kUpperFloor, -5};
    case Place::Hall: return {-1, kUpperFloor, 4};
    case Place::Downstairs: return {0, kLowerFloor, -5};
    case Place::Away: break;
    }
    // Away shares this return with any value outside the enum. The point is clear of both zones.
    return {10, kUpperFloor, -10.5F};
}

/// So many things of one name, or plants of one kind, at one place.
struct Put {
    std::string name;
    Place place;
    int count;
};

// The count and the verdict are told apart because a goal can count well and still not be met:
// four cups for Exactly(3) give a count of 4 and no success.
struct Case {
    std::string what;
    std::vector<Put> things;
    bool met;
    int count;
};

/// Wants the room's own levels, dim and dry, so that a plant with a friend beside it has all three stars.
ObjectSO Kind(PlantName name)
{
    ObjectSO kind = Assets::PlantOf(name);
    kind.sunlight = Sunlight::Low;
    kind.humidity = Humidity::Low;
    // Each kind is its own friend, so two cacti side by side help each other while a cactus beside
    // a pilea gains no friend. With no enemies listed, mixed neighbours do no harm by name.
    kind.friendPlant = {name};
    kind.enemyPlant = {};
    kind.friendSize = kind.enemySize = PlantSize::None;
    return kind;
}

// Being a base listed before RoomPlay, the kinds are built before the room and destroyed after it,
// so plants may refer to them for as long as the room lasts.
struct Kinds {
    ObjectSO cactus = Kind(PlantName::Cactus);
    ObjectSO pilea = Kind(PlantName::Pilea);
};

/// The two-storey test room with two task zones, a pool of named things and plants to put in them, and the checks
/// measured as the game measures them.
class TaskKinds : public testing::Test, protected Kinds, protected RoomPlay {
protected:
    TaskKinds()
        : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_1_New", .room = support::BuildPlayHouse}),
          roles("the test room")
    {
        const engine::Scene::Wiring wiring;
        Entity& parent = host.Root().AddChild("TaskThings");
        // Each zone is 4 by 4 and 3 high around its centre. The shelf covers z from -7 to -3 and
        // the hall z from 2 to 6, so nothing can stand in both.
        for (const Place zone : {Place::Shelf, Place::Hall})
            roles.Add(ZoneRole(zone),
                      AddTaskZone(parent, {Centre(zone) - Vec3(2, 0, 2), Centre(zone) + Vec3(2, 3, 2)}));
        // Four copies are the most that a row asks of one name, as in "one too many".
        for (const char* name : {"Cup", "Plate"})
            for (int copy = 0; copy < 4; ++copy)
                pool[name].emplace_back(AddItem(parent, {name, engine::Models::Get("vase"), Centre(Place::Away)}));
    }

    // Every place but the shelf gives "hall", so ask only for the two places that have a zone.
    static std::string ZoneRole(Place zone) { return zone == Place::Shelf ? "shelf" : "hall"; }

    /// Plants of both kinds, in the room and away from the zones.
    void GrowPlants(int each)
    {
        // The number is for each kind: 3 grows six plants. The pool's key is picked by the kind's
        // address, so the loop must go over the members themselves and not over copies.
        for (const ObjectSO* kind : {&cactus, &pilea})
            for (int copy = 0; copy < each; ++copy) {
                Plant& plant = PlacePlant({-6, kUpperFloor, 0}, *kind);
                pool[kind == &cactus ? "Cactus" : "Pilea"].emplace_back(plant.entity());
                // Moved off at once, which leaves the planting spot free for the next one.
                plant.entity().SetPosition(Centre(Place::Away));
            }
    }

    /// Everything back out of the zones, then each group in its place. Plants away stand too far apart to be friends.
    void Arrange(const std::vector<Put>& things)
    {
        // Copies of a name stand 2.2 apart, and the name's length sets the row: "Cup" at z -9.9,
        // "Cactus" at -9.3. Names of equal length, such as "Plate" and "Pilea", share their spots.
        // The whole store stays short of the shelf zone, which begins at z -7.
        for (auto& [name, entities] : pool)
            for (std::size_t index = 0; index < entities.size(); ++index)
                entities[index]->SetPosition(Centre(Place::Away) +
                                             Vec3(float(index) * -2.2F, 0, float(name.size()) * 0.2F));
        // Counts copies used over the whole row, so two groups of one name get different copies:
        // two pilea on the shelf take 0 and 1, one in the hall takes 2. Asking for more than the
        // pool holds, or for an unknown name, throws from at().
        std::map<std::string, int> taken;
        // A group fills a square two wide, its members 1 apart: offsets (-0.5, -0.5), (0.5, -0.5),
        // (-0.5, 0.5), (0.5, 0.5). The index starts again for each group, so two groups at one
        // place overlap, which is harmless as positions are set directly.
        for (const Put& put : things)
            for (int index = 0; index < put.count; ++index)
                pool.at(put.name)
                    .at(taken[put.name]++)
                    ->SetPosition(Centre(put.place) + Vec3(float(index % 2) - 0.5F, 0, float(index / 2) - 0.5F));
        host.Wait(0.1F);
    }

    // The check lives for one run only, so a goal that compares with an earlier run cannot be
    // measured here. If the check gives no progress, the test is marked as failed and a default
    // value is returned, so callers need not test for it.
    TaskProgress Measure(TaskGoal goal, std::string guard = "")
    {
        TaskCheck check({"Task_0_Test", std::move(goal), std::move(guard)}, roles);
        const std::optional<TaskProgress> progress = check.Run(roles);
        EXPECT_TRUE(progress);
        return progress.value_or(TaskProgress{});
    }

    // Rows do not build on each other, because Arrange first clears the zones. A row that fails
    // does not stop the later ones, and its trace names it.
    void ExpectCases(const TaskGoal& goal, const std::vector<Case>& cases)
    {
        for (const Case& row : cases) {
            SCOPED_TRACE(row.what);
            Arrange(row.things);
            const TaskProgress progress = Measure(goal);
            EXPECT_EQ(progress.count, row.count);
            EXPECT_EQ(progress.IsMet(), row.met);
        }
    }

    /// New entities under the room, each with the role.
    template <typename Make>
    std::vector<Ref<Entity>> Many(const std::string& role, int count, Make make)
    {
        const engine::Scene::Wiring wiring;
        std::vector<Ref<Entity>> made;
        // Things stand in a line from x -8 at z 8, beyond the hall zone's edge at z 6. Each call
        // starts the line again, so the first things of two roles share a spot.
        for (int index = 0; index < count; ++index) {
            Entity& entity = make(host.Root(), Vec3(float(index) - 8, kUpperFloor, 8));
            roles.Add(role, entity);
            made.emplace_back(entity);
        }
        return made;
    }

    std::vector<Ref<Entity>> Lamps(const std::string& role, int count)
    {
        return Many(role, count, [](Entity& parent, Vec3 at) -> Entity& {
            return AddLamp(parent, {"Candle", engine::Models::Get("candle"), at}, LampKind::Candle, false);
        });
    }

    // Sets every device, not just those to be lit: with a count of 2, the first two go on and the
    // rest off, so nothing remains from an earlier call.
    static void SwitchOn(const std::vector<Ref<Entity>>& devices, int count)
    {
        for (int index = 0; index < std::ssize(devices); ++index)
            devices[index]->Get<Device>().RestoreSwitches(index < count, false);
    }

    // Filled by the constructor and by Many while a test runs. Pass this same table to build a
    // check and to run it, and add a role before the check that names it.
    RoomRoles roles;
    // Keyed by the names that rows use; the place in the list is the copy's number.
    std::map<std::string, std::vector<Ref<Entity>>> pool;
};

TEST_F(TaskKinds, NamedItemsCountOnlyTheirNamesInTheirZoneOnTheirFloor)
{
    ExpectCases(ItemsInZone{{"Cup"}, {"shelf"}, Exactly(3)},
                {{"none", {}, false, 0},
                 {"one too few", {{"Cup", Place::Shelf, 2}}, false, 2},
                 {"just so many", {{"Cup", Place::Shelf, 3}}, true, 3},
                 {"one too many", {{"Cup", Place::Shelf, 4}}, false, 4},
                 {"the wrong name", {{"Plate", Place::Shelf, 3}}, false, 0},
                 {"the wrong name beside the right", {{"Cup", Place::Shelf, 3}, {"Plate", Place::Shelf, 1}}, true, 3},
                 {"the wrong zone", {{"Cup", Place::Hall, 3}}, false, 0},
                 {"the floor below", {{"Cup", Place::Downstairs, 3}}, false, 0}});
    ExpectCases(ItemsInZone{{"Cup"}, {"shelf"}, AtLeast(3)}, {{"one too few", {{"Cup", Place::Shelf, 2}}, false, 2},
                                                              {"just so many", {{"Cup", Place::Shelf, 3}}, true, 3},
                                                              {"more", {{"Cup", Place::Shelf, 4}}, true, 4}});
    // The count is the sum over all names and zones: two cups on the shelf and two plates in the
    // hall make 4.
    ExpectCases(ItemsInZone{{"Cup", "Plate"}, {"shelf", "hall"}, Exactly(4)},
                {{"both names in both zones", {{"Cup", Place::Shelf, 2}, {"Plate", Place::Hall, 2}}, true, 4},
                 {"one short", {{"Cup", Place::Shelf, 2}, {"Plate", Place::Hall, 1}}, false, 3},
                 {"one on the floor below", {{"Cup", Place::Shelf, 3}, {"Plate", Place::Downstairs, 1}}, false, 3}});
    // Counts what is gone out of the 3 expected, not what is there: one cup left on the shelf
    // gives 3 - 1 = 2.
    ExpectCases(ZoneCleared{"Cup", "shelf", 3}, {{"one left", {{"Cup", Place::Shelf, 1}}, false, 2},
                                                 {"another name stays", {{"Plate", Place::Shelf, 2}}, true, 3},
                                                 {"moved next door", {{"Cup", Place::Hall, 3}}, true, 3}});
}

TEST_F(TaskKinds, PlantChecksCountPlantsInTheZoneAndTheCactusTaskOnlyCacti)
{
    GrowPlants(3);
    ExpectCases(PlantsInZone{"shelf", 3},
                {{"one too few", {{"Pilea", Place::Shelf, 2}}, false, 2},
                 {"of any kind", {{"Pilea", Place::Shelf, 2}, {"Cactus", Place::Shelf, 1}}, true, 3},
                 {"more", {{"Pilea", Place::Shelf, 3}, {"Cactus", Place::Shelf, 1}}, true, 4},
                 {"things are no plants", {{"Pilea", Place::Shelf, 2}, {"Cup", Place::Shelf, 3}}, false, 2},
                 {"the wrong zone", {{"Pilea", Place::Hall, 3}}, false, 0},
                 {"the floor below", {{"Pilea", Place::Downstairs, 3}}, false, 0}});
    // Counts zones that hold a plant, not plants: two pilea on the shelf are still only 1.
    ExpectCases(PlantInEachZone{{"shelf", "hall"}},
                {{"in one", {{"Pilea", Place::Shelf, 2}}, false, 1},
                 {"in both", {{"Pilea", Place::Shelf, 1}, {"Cactus", Place::Hall, 1}}, true, 2},
                 {"one downstairs", {{"Pilea", Place::Downstairs, 1}, {"Cactus", Place::Hall, 1}}, false, 1}});
    ExpectCases(CactusInZone{"shelf"},
                {{"a cactus", {{"Cactus", Place::Shelf, 1}}, true, 1},
                 {"other plants", {{"Pilea", Place::Shelf, 3}}, false, 0},
                 {"a cactus next door", {{"Cactus", Place::Hall, 1}, {"Pilea", Place::Shelf, 1}}, false, 0},
                 {"a cactus downstairs", {{"Cactus", Place::Downstairs, 1}}, false, 0}});
}

TEST_F(TaskKinds, ThreeStarPlantsWantEveryStar)
{
    GrowPlants(3);
    const auto stars = [] {
        std::vector<int> all;
        for (const Ref<Plant>& plant : Plants())
            all.push_back(plant->GetStars());
        // Sorted, so that the expected list does not depend on the order in which Plants() yields
        // them.
        std::ranges::sort(all);
        return all;
    };
    // Plants of a kind in one zone stand beside their friends; the others stand alone.
    ExpectCases(ThreeStarPlants{3},
                {{"each alone", {}, false, 0},
                 {"the third with two stars", {{"Pilea", Place::Shelf, 2}, {"Pilea", Place::Hall, 1}}, false, 2},
                 {"three with three", {{"Pilea", Place::Shelf, 3}}, true, 3},
                 {"and more", {{"Pilea", Place::Shelf, 2}, {"Cactus", Place::Hall, 2}}, true, 4}});
    // Reads the room as the last row left it: the two pilea on the shelf and the two cacti in the
    // hall have three stars, and the one of each kind still away has two. It must therefore stay
    // after the cases.
    EXPECT_THAT(stars(), testing::ElementsAre(2, 2, 3, 3, 3, 3));
}

TEST_F(TaskKinds, ListedThingsGoneBoxesEmptiedAndDevicesOn)
{
    const std::vector<Ref<Entity>> dishes = Many("dishes", 3, [](Entity& parent, Vec3 at) -> Entity& {
        return AddItem(parent, {"Dish", engine::Models::Get("vase"), at});
    });
    // The number is both the dish to hide and how many remain: at 2, dish 2 goes while 0 and 1
    // stay. The goal expects 5 but the role has only three dishes, so two count as gone from the
    // outset, and the first round gives 5 - 2 = 3.
    for (const int left : {2, 1, 0}) {
        dishes[left]->SetActive(false);
        const TaskProgress progress = Measure(ObjectsGone{"dishes", 5});
        EXPECT_EQ(progress.count, 5 - left);
        EXPECT_EQ(progress.IsMet(), left == 0) << left << " left";
    }

    std::vector<Ref<Entity>> boxes;
    for (const char* role : {"boxA", "boxB"})
        boxes.push_back(Many(role, 1, [](Entity& parent, Vec3 at) -> Entity& {
                            return AddBox(parent, {"Box", engine::Models::Get("packing_box"), at});
                        }).front());
    // Boxes are finished in order, boxA first, which is why the goal that names boxA alone is met
    // from 1 on. The flag is set directly, without taking anything out.
    for (const int emptied : {0, 1, 2}) {
        for (int box = 0; box < 2; ++box)
            boxes[box]->Get<BoxOnLevel>().boxIsFinished = box < emptied;
        const TaskProgress progress = Measure(BoxesEmptied{{"boxA", "boxB"}});
        EXPECT_EQ(progress.count, emptied);
        EXPECT_EQ(progress.IsMet(), emptied == 2) << emptied << " emptied";
        EXPECT_EQ(Measure(BoxesEmptied{{"boxA"}}).IsMet(), emptied >= 1);
    }

    const std::vector<Ref<Entity>> candles = Lamps("candles", 4);
    // The number wanted is exact: a fourth candle raises the count to 4 and the goal is no longer
    // met.
    for (const auto& [lit, met] : {std::pair(2, false), {3, true}, {4, false}}) {
        SwitchOn(candles, lit);
        const TaskProgress progress = Measure(DevicesOn{"candles", 3});
        EXPECT_EQ(progress.count, lit);
        EXPECT_EQ(progress.IsMet(), met) << lit << " lit";
    }
    const std::vector<Ref<Entity>> sign = Lamps("sign", 1);
    const std::vector<Ref<Entity>> spare = Lamps("spare", 1);
    // One device on is enough when several roles are named, so the spare alone meets the second
    // goal but not the first.
    for (const auto& [signOn, spareOn] : {std::pair(false, false), {true, false}, {false, true}}) {
        SwitchOn(sign, int(signOn));
        SwitchOn(spare, int(spareOn));
        EXPECT_EQ(Measure(DeviceOn{{"sign"}}).IsMet(), signOn);
        EXPECT_EQ(Measure(DeviceOn{{"sign", "spare"}}).IsMet(), signOn || spareOn);
    }
}

TEST_F(TaskKinds, AMoveCountsFromItsStartAndAGuardOrAnInteractionKeepsTheTaskOpen)
{
    Entity& gift = *Many("gift", 1, [](Entity& parent, Vec3 at) -> Entity& {
                        return AddItem(parent, {"Gift", engine::Models::Get("vase"), at});
                    }).front();
    const Vec3 authored = gift.Position();
    // These two checks are kept for the whole test. This one measures from the authored position,
    // the other from where the gift stands when that check first runs.
    TaskCheck fromTheRoomFile({"Task_0_Gift", ObjectMoved{"gift", Start::AsAuthored}}, roles);
    TaskCheck fromTheFirstCheck({"Task_1_Gift", ObjectMoved{"gift"}}, roles);
    // Throws if the check gives no progress, so a hidden task cannot pass for one that is not met.
    const auto moved = [this](TaskCheck& check) { return check.Run(roles).value().IsMet(); };

    // Moves the gift by 0.05 on all three axes, about 0.087 in all, which is still too little to
    // count.
    gift.SetPosition(authored + Vec3(0.05F));
    EXPECT_FALSE(moved(fromTheRoomFile));
    gift.SetPosition(authored + Vec3(0.11F, 0, 0));
    EXPECT_TRUE(moved(fromTheRoomFile));
    // The first run of this check, so its start is the gift's present place, 0.11 along x from the
    // authored one.
    EXPECT_FALSE(moved(fromTheFirstCheck)) << "a move before the task came up does not count";
    // From that start the gift is off by 0.05 on each axis, again too little, though it is well
    // away from its authored place.
    gift.SetPosition(authored + Vec3(0.16F, 0.05F, -0.05F));
    EXPECT_FALSE(moved(fromTheFirstCheck));
    // Now only z differs from the start, by 0.11, and that counts.
    gift.SetPosition(authored + Vec3(0.11F, 0, 0.11F));
    EXPECT_TRUE(moved(fromTheFirstCheck));

    Entity& guard = *Lamps("guard", 1).front();
    guard.SetActive(false);
    TaskCheck cat({"Task_2_Cat", CatPetted{}, "guard"}, roles);
    // Asks whether there is any progress at all, not whether the task is met: an inactive guard
    // makes Run return nothing.
    EXPECT_FALSE(cat.Run(roles));
    EXPECT_FALSE(cat.Awaits<CatPetted>()) << "hidden by its guard";
    guard.SetActive(true);
    // Must hold before the next line, which reads the progress through the optional.
    ASSERT_TRUE(cat.Run(roles));
    EXPECT_FALSE(cat.Run(roles)->IsMet()) << "only the interaction meets it";
    EXPECT_TRUE(cat.Awaits<CatPetted>());
    // With the guard active, the check awaits its own kind of interaction and no other.
    EXPECT_FALSE(cat.Awaits<DogPetted>());
    EXPECT_FALSE(cat.Awaits<JournalOpened>());
}

} // namespace

} // namespace game
