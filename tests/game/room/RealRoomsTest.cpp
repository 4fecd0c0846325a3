/*
 * Plays the game's levels with a simulated player. One suite handles what can be carried, emptied
 * or hung on a floor, goes on to the other floor if there is one, and compares a snapshot from
 * before a restart with one from after it. Two more check the arrows over the trash cans while
 * trash is carried, and that the bodies which hold or block things keep still. The fixtures build
 * on RoomPlay, so a test case starts its own game from its parameter.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/room/RoomFixture.h"
#include "game/room/Tags.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/devices/Lamp.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/pets/AnimalAIClick.h"

#include <algorithm>
#include <array>
#include <map>

namespace game {

namespace {

using engine::PointerDevice;

/// Pixels around a place on a wall that a plant hung there may need.
constexpr std::array kRoomAround{Vec2(0), Vec2(-150, 0), Vec2(150, 0), Vec2(0, -150), Vec2(0, 150)};

struct RealRooms : testing::TestWithParam<std::tuple<int, PointerDevice>>, RoomPlay {
    RealRooms()
        : RoomPlay(std::get<1>(GetParam()), {.scene = "Level_" + std::to_string(std::get<0>(GetParam())) + "_New"})
    {
    }

    // Without a floor button everything counts as shown. Otherwise the lowest point of the thing's
    // collider tells its floor, and a height of exactly zero still counts as downstairs.
    static bool IsOnShownFloor(const Entity& thing)
    {
        const bool upstairs = thing.Get<engine::Collider>().WorldBounds().min.y > 0;
        return !SwitchFloorButton::Instance || SwitchFloorButton::Instance->ShowsSecondFloor() == upstairs;
    }

    template <typename T>
    std::vector<Entity*> Shown() const
    {
        std::vector<Entity*> found;
        for (T* component : host.Root().FindAllInChildren<T>())
            if (IsOnShownFloor(component->entity()))
                found.push_back(&component->entity());
        return found;
    }

    /// On the first free spot of the floor that `thing` stands on.
    bool SetDownNear(const Entity& thing)
    {
        // Rings from 2 to 13 away with 18 directions on each make at most 216 tries, nearest
        // first.
        for (float distance = 2; distance < 14; distance += 1)
            for (float angle = 0; angle < 360; angle += 20) {
                const Vec3 place =
                    thing.Position() + engine::AngleAxis(angle, engine::kUp) * engine::kForward * distance;
                // Fits is asked first, so the hand moves only to places that pass it. A refused
                // SetDown leaves the search to go on with the next place.
                if (player.Fits(place) && player.CarryTo(place) && player.SetDown())
                    return true;
            }
        return false;
    }

    // Carries what the hand already holds along the wall, six tenths of the way up its face, until
    // a place accepts it.
    bool HangOn(const Entity& wall)
    {
        const engine::Bounds face = wall.Get<engine::Collider>().WorldBounds();
        // The same share goes into x and z, so one loop serves walls along either axis: on a face
        // from x 0 to 10, the third step aims at x 3, while z hardly changes if the wall is thin.
        for (float along = 0.1F; along < 1; along += 0.1F)
            if (player.CarryTo(face.min + face.Size() * Vec3(along, 0.6F, along)) && player.SetDown())
                return true;
        return false;
    }

    // Handles loose things, then boxes, then walls. An ASSERT leaves only this method, so callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void PlayFloor()
    {
        const std::vector<Entity*> cans = Shown<TrashCanUI>();
        for (Entity* thing : Shown<Carriable>()) {
            ASSERT_TRUE(player.PickUp(*thing)) << thing->name;
            player.Switch();
            if (thing->tag == Tags::kTrash && !cans.empty())
                ASSERT_TRUE(player.ThrowAway(*thing, *cans.front())) << thing->name;
            else
                ASSERT_TRUE(player.SetDown()) << thing->name << " may not stand where it starts";
        }
        // A failed take, or no free spot near the box, ends the test, so the inner loop does not
        // spin on a box that cannot be emptied.
        for (Entity* box : Shown<BoxOnLevel>())
            while (!box->Get<BoxOnLevel>().boxIsFinished)
                ASSERT_TRUE(player.TakeFrom(*box) && SetDownNear(*box)) << box->name;
        for (Entity* wall : Shown<WallForPlants>()) {
            // A finger cannot move the camera once it carries something, so the wall is first brought well clear of
            // the panels.
            const Vec3 middle = wall->Get<engine::Collider>().WorldBounds().Center();
            // The middle is projected afresh at every check, as its spot on the screen shifts with
            // the camera. Seen at (800, 500), it also needs (650, 500) and (800, 650) clear.
            player.pointer.LookFor(middle, [&] {
                const Vec2 seen(engine::Camera::Main->WorldToScreen(middle));
                return std::ranges::all_of(
                    kRoomAround, [&](Vec2 offset) { return support::SimulatedPointer::IsClear(seen + offset); });
            });
            const Plant& plant = TakePlant();
            ASSERT_TRUE(HangOn(*wall));
            EXPECT_TRUE(plant.IsWallPlant());
        }
    }

    void TurnSomething()
    {
        Entity& thing = *Shown<Lamp>().at(0);
        const float yaw = thing.Euler().y;
        ASSERT_TRUE(player.PickUp(thing) && player.Turn(60) && player.SetDown()) << thing.name;
        // DeltaAngle copes with the wrap at a full turn: from 330 to 30 is 60, not -300. The
        // result may be off by five degrees.
        EXPECT_NEAR(engine::DeltaAngle(yaw, thing.Euler().y), 60, 5);
    }

    /// The cat may have walked on by the time the press lands.
    bool PetTheCat()
    {
        const Entity& cat = host.Root().FindInChildren<AnimalAIClick>()->entity();
        for (int attempt = 0; attempt < 20 && host.Progress().ACH_Cat == 0; ++attempt) {
            // A press that misses the cat may pick up something else, which is set down so that
            // the next try starts with an empty hand.
            player.Click(cat);
            if (MovementSystem::Instance->IsMoving())
                player.SetDown();
            host.Wait(2);
        }
        return host.Progress().ACH_Cat > 0;
    }

    /// Everything about the room that a reload must give back.
    auto Snapshot() const
    {
        // Keyed by MoveId, so the order in which things are found does not matter. Positions are
        // compared in whole hundredths: 1.234 becomes 123.
        std::map<std::string, std::tuple<Vec3, bool, bool, int>> things;
        // Inactive things count too, as trash thrown into a can is switched off and must stay so
        // after the reload. For a plant, the first flag tells instead whether it hangs on a wall.
        for (IMovable* thing : host.Root().FindAllInChildren<IMovable>(engine::Search::IncludeInactive)) {
            Plant* plant = thing->entity().Find<Plant>();
            if (!thing->MoveId.empty())
                things[thing->MoveId] = {glm::round(thing->entity().Position() * 100.0F),
                                         plant ? plant->IsWallPlant() : thing->entity().IsActiveSelf(),
                                         thing->isWorking, plant ? plant->GetScore() : 0};
        }
        return things;
    }
};

INSTANTIATE_TEST_SUITE_P(Carry, RealRooms,
                         testing::Combine(testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8),
                                          testing::Values(PointerDevice::Mouse, PointerDevice::Gamepad,
                                                          PointerDevice::Touch)));

TEST_P(RealRooms, EverythingCanBeHandledAndAReloadGivesBackTheSameRoom)
{
    host.Wait(1);
    // The second room has a cat, and a floor lamp with space around it.
    if (std::get<0>(GetParam()) == 1) {
        EXPECT_TRUE(PetTheCat());
        ASSERT_NO_FATAL_FAILURE(TurnSomething());
    }
    ASSERT_NO_FATAL_FAILURE(PlayFloor());
    if (const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance) {
        ASSERT_TRUE(player.Click((floors->ShowsSecondFloor() ? floors->downButton : floors->upButton)->entity()));
        host.Wait(1.5F);
        ASSERT_NO_FATAL_FAILURE(PlayFloor());
    }
    host.Wait(1);
    // The snapshot holds values and no pointers into the room, so it can outlive the restart.
    const auto before = Snapshot();
    host.QuitAndRestart();
    host.Wait(1);
    EXPECT_TRUE(Snapshot() == before);
}

struct RoomCans : testing::TestWithParam<std::pair<const char*, const char*>>, RoomPlay {
    RoomCans() : RoomPlay(PointerDevice::Mouse, {.scene = GetParam().first}) {}
};

INSTANTIATE_TEST_SUITE_P(Carry, RoomCans,
                         testing::Values(std::pair("Level_5_New", "Into the bin"),
                                         std::pair("Level_6_New", "Into the cart")));

TEST_P(RoomCans, OnlyCansOnTheShownFloorShowTheirArrowsEachNamedForItsCanAndAPressOnOneThrowsIn)
{
    host.Wait(1);
    const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
    // The floor is told here by whether the thing lies within SecondFloor, not by its collider's
    // height as in RealRooms.
    const auto shown = [&](const Entity& thing) {
        return !floors || thing.IsWithin(*floors->SecondFloor) == floors->ShowsSecondFloor();
    };
    Entity* trash = nullptr;
    for (Carriable* thing : host.Root().FindAllInChildren<Carriable>())
        if (thing->entity().tag == Tags::kTrash && shown(thing->entity()) && !trash)
            trash = &thing->entity();
    ASSERT_TRUE(trash);
    ASSERT_TRUE(player.PickUp(*trash));
    // One step lets the arrows react to the trash in the hand before they are read.
    host.Step();
    const TrashCanUI* shownCan = nullptr;
    for (const TrashCanUI* can : host.Root().FindAllInChildren<TrashCanUI>()) {
        EXPECT_EQ(can->arrow->IsActive(), shown(can->entity())) << can->entity().name;
        if (!can->arrow->IsActive())
            continue;
        EXPECT_EQ(can->arrow->FindInChildren<engine::Label>()->text, GetParam().second);
        shownCan = can;
    }
    ASSERT_TRUE(shownCan);
    // The floors stay as they are while something is carried, and their buttons look it.
    if (floors) {
        const bool upstairs = floors->ShowsSecondFloor();
        const engine::Button& other = *(upstairs ? floors->downButton : floors->upButton);
        EXPECT_FALSE(other.interactable);
        // Pressed by its place on the screen although it is disabled: the floor must not change,
        // nor may the press fall through and set the trash down.
        player.pointer.ClickAt(other.entity().Get<engine::Rect>().ScreenCenter());
        host.Wait(0.5F);
        EXPECT_EQ(floors->ShowsSecondFloor(), upstairs);
        EXPECT_TRUE(Hand().isMoving) << "the press was the button's";
    }
    const Vec3 mouth = shownCan->entity().Position();
    player.pointer.LookFor(mouth, [&] {
        return support::SimulatedPointer::IsClear(
            shownCan->arrow->Children().front()->Get<engine::Rect>().ScreenCenter());
    });
    player.pointer.ClickAt(shownCan->arrow->Children().front()->Get<engine::Rect>().ScreenCenter());
    // Thrown trash is switched off rather than looked for as gone, and the save must list exactly
    // one piece.
    EXPECT_FALSE(trash->IsActiveSelf());
    EXPECT_EQ(host.Saved().RemovedTrash.size(), 1U);
    if (floors) {
        EXPECT_TRUE((floors->ShowsSecondFloor() ? floors->downButton : floors->upButton)->interactable);
    }
}

struct StillBodies : testing::TestWithParam<std::string>, RoomPlay {
    StillBodies() : RoomPlay(PointerDevice::Mouse, {.scene = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Carry, StillBodies, testing::ValuesIn(support::AllRooms()));

// What sways, swings or drifts in a room, as balloons or a bird on its perch, moves only its look: what things stand on
// or are kept out by keeps still, or a place shown as free would be refused a moment later.
TEST_P(StillBodies, NothingThatHoldsOrKeepsOutThingsMovesByItself)
{
    host.Wait(1);
    // Bodies that belong to a Carriable are left out, so only the room's fixed surfaces and blocks
    // are measured.
    std::map<const engine::Collider*, engine::Bounds> before;
    for (const engine::Collider* body : host.Root().FindAllInChildren<engine::Collider>())
        if ((body->entity().layer == Layers::kSurface || body->entity().layer == Layers::kBlock) &&
            !body->entity().FindInParents<Carriable>())
            before[body] = body->WorldBounds();
    host.Wait(2);
    for (const auto& [body, was] : before) {
        const engine::Bounds now = body->WorldBounds();
        // Adding up how far both corners went catches growth as well as movement: a slide of 0.001
        // gives 0.002, well over the limit.
        EXPECT_LT(glm::distance(now.min, was.min) + glm::distance(now.max, was.max), 1e-4F)
            << body->entity().Parent()->name << "/" << body->entity().name;
    }
}

} // namespace

} // namespace game
