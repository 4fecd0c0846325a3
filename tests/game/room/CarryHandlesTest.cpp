#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/room/RoomFixture.h"
#include "game/room/Tags.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/decoration/StaticBatch.h"
#include "game/room/decoration/WallDecoration.h"
#include "game/room/devices/Humidifyer.h"
#include "game/room/devices/Lamp.h"
#include "game/room/floors/Floors.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/SinglePlantInfoUI.h"
#include "support/SimulatedPointer.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

namespace game {

namespace {

/// What the handles are to keep clear of in a real room, as a person sees it at 1366 by 768.
struct RealCase {
    const char* name;
    const char* scene;
    /// Puts something in the hand, near what it is to keep clear of.
    std::function<void(RoomPlay&)> take;
    /// The share of the handles' pixels that may lie over other things; in a crowded spot no side is free.
    float mostHidden = 0.06F;
    /// Pixels from the thing to the middle of the farthest handle.
    float farthest = 170;
    /// A neighbour that the handles were seen on, which none of them may cover.
    const char* clearOf = nullptr;
    /// The pictures on the walls, which are drawn with the walls, are not to be covered either.
    bool clearOfWallPictures = false;
    /// Nor the other plants and their badges, where the handles can lie over furniture instead.
    bool clearOfPlants = false;
    /// Plants waiting on the panel meanwhile, as in a room being furnished: the tray takes the bottom of the screen.
    int onThePanel = 3;
    /// Nor the small things round it that the player may take next, such as the other books on the floor.
    bool clearOfThingsToTake = false;
    /// Nor the tops that the open tasks ask the player to put things on, as a table that is to hold a plant.
    bool clearOfTopsAskedFor = false;
    /// Pixels of the other plants and their badges, and of those small things, that may lie under the handles: the
    /// edge of a name's shadow, and a wisp of a humidifier's mist too.
    int plantsHidden = 40;
    int thingsToTakeHidden = 120;
};

/// Sets a thing down at the first place near `around`, spiralling out, where it may stand, and that `wanted` takes.
void SetDownNear(RoomPlay& play, Vec3 around, const std::function<bool(Vec3)>& wanted = {})
{
    for (float reach = 0; reach < 5; reach += 0.5F)
        for (int step = 0; step < 12; ++step) {
            const float angle = float(step) * 0.5236F;
            const Vec3 place = Ground(around + reach * Vec3(std::cos(angle), 0, std::sin(angle)));
            if ((!wanted || wanted(place)) && play.player.Fits(place) && play.player.CarryTo(place) &&
                play.player.SetDown())
                return;
        }
    FAIL() << "nowhere to set " << RoomPlay::Hand().Carried()->entity().name << " down near " << around.x << ", "
           << around.z;
}

/// Unpacks boxes, setting what comes out down on the open floor, until the lamp of that model is in the hand.
void UnpackLamp(RoomPlay& play, const std::string& model)
{
    for (BoxOnLevel* box : play.host.Root().FindAllInChildren<BoxOnLevel>())
        while (!box->boxIsFinished) {
            ASSERT_TRUE(play.player.TakeFrom(box->entity()));
            if (RoomPlay::Hand().Carried()->entity().name == model)
                return;
            SetDownNear(play, {2, 0, -2});
            if (testing::Test::HasFatalFailure())
                return;
        }
    FAIL() << "no box holds " << model;
}

/// A plant set down in a room, taken from the panel; where the first room's plants waited for a new player, each set
/// down where it waited.
struct Placed {
    PlantName kind;
    Vec3 at;
};
constexpr Placed kSpiderPlant{PlantName::SpiderPlant, {-2.73F, 1.4F, -1.31F}};
constexpr Placed kPilea{PlantName::Pilea, {-2.35F, 0, -5.05F}};
constexpr Placed kPothos{PlantName::Pothos, {-4.23F, 0, -1.74F}};
constexpr Placed kSnakePlant{PlantName::Snake_plant, {2.44F, 0, -1.26F}};

/// Furnishes the room with those plants, then takes the next one from the panel, in the look it was chosen in, as a
/// new player does, and leaves it waiting; the plant chosen with it stays on the panel.
void TakeNextFromThePanel(RoomPlay& play, std::initializer_list<Placed> placed, PlantName next, int skin = 0,
                          std::optional<PlantName> chosenWithIt = std::nullopt)
{
    for (const Placed& plant : placed) {
        play.PlacePlant(plant.at, Assets::PlantOf(plant.kind));
        play.host.Wait(0.5F);
    }
    auto& panel = *play.host.Root().FindInChildren<BuildingButtonsUI>();
    const ObjectSO& plant = Assets::PlantOf(next);
    if (chosenWithIt) {
        const ObjectSO& other = Assets::PlantOf(*chosenWithIt);
        panel.SpawnButton(other, other.variantsList.front().GUID);
    }
    panel.SpawnButton(plant, plant.variantsList.at(skin).GUID);
    play.host.Wait(0.5F);
    const PlantButtonUI& button = *panel.Buttons().back();
    ASSERT_EQ(&button.GetObjectSO(), &plant);
    play.player.pointer.ClickAt(support::SimulatedPointer::VisiblePoint(button.entity()).value());
    play.host.Wait(1);
}

/// The cafe's two round tables, where its task asks for a plant on each, and a Begonia set on the one that leaves the
/// next plant taken from the panel to wait beside it or on the other.
constexpr Vec3 kNearRoundTable{-4.6F, 0, -9.4F};
constexpr Vec3 kFarRoundTable{-14, 0, -8.8F};
std::function<void(RoomPlay&)> BesideTheBegoniaOn(Vec3 table, PlantName next)
{
    return [=](RoomPlay& play) { TakeNextFromThePanel(play, {{PlantName::Begonia, Ground(table)}}, next); };
}

/// The Philodendron taken in the cafe with the Begonia on one of its round tables: its handles come no further out than
/// 100 pixels and keep off the plants and off the tops the tables' task asks for, with nothing else on the panel.
RealCase PhilodendronInTheCafe(const char* name, Vec3 begonia, float mostHidden, int plantsHidden = 40)
{
    return {.name = name,
            .scene = "Level_6_New",
            .take = BesideTheBegoniaOn(begonia, PlantName::Philodendron),
            .mostHidden = mostHidden,
            .farthest = 100,
            .clearOfPlants = true,
            .onThePanel = 0,
            .clearOfTopsAskedFor = true,
            .plantsHidden = plantsHidden};
}

/// Of the room's small things, the one that starts nearest the point.
Entity& ThingNear(RoomPlay& play, Vec3 point)
{
    Entity* nearest = nullptr;
    for (IMovable* thing : play.host.Root().FindAllInChildren<IMovable>())
        if (thing->entity().tag != Tags::kBigItem &&
            (!nearest || glm::distance(thing->entity().Position(), point) < glm::distance(nearest->Position(), point)))
            nearest = &thing->entity();
    if (!nearest)
        throw std::runtime_error("no thing to take");
    return *nearest;
}

const RealCase kCases[] = {
    {"TheBedroomLampClearOfTheBed", "Level_2_New",
     [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(LampNamed(play, "floor_lamp_rose"))); }},
    // Between the bed and the desk no side is free: the handles lie round the plant, over a little of both, rather
    // than off to one side of it, where they would seem to belong to something else.
    {"ABasilByTheLampRoundItAndClearOfItsShade", "Level_2_New",
     [](RoomPlay& play) {
         const Vec3 lamp = LampNamed(play, "floor_lamp_rose").Position();
         Plant& basil = RoomPlay::TakePlant(Assets::PlantOf(PlantName::Basil));
         ASSERT_TRUE(play.player.CarryTo(Ground(lamp + Vec3(0.4F, 0, -1.6F))) && play.player.SetDown());
         ASSERT_TRUE(play.player.PickUp(basil.entity()));
     },
     0.26F, 100},
    {"ALilyOnTheCafeTableClearOfItsOwnBadge", "Level_6_New",
     [](RoomPlay& play) {
         Plant& lily = RoomPlay::TakePlant(Assets::PlantOf(PlantName::Lily));
         ASSERT_TRUE(play.player.CarryTo(Ground(kNearRoundTable)) && play.player.SetDown());
         ASSERT_TRUE(play.player.PickUp(lily.entity()));
     },
     1},
    // Round a small thing the handles keep close, even where that means lying over what it stands on, though a little
    // further out than the things beside it that the player may take next.
    {"TheRedCupCloseOnTheCafeTable", "Level_3_New",
     [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(Named("cup_red"))); }, 0.4F, 75},
    {"TheDeskLampCloseRoundItAndOffTheMapOnTheWall", "Level_3_New",
     [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(LampNamed(play, "desk_lamp"))); }, 0.4F, 100, nullptr, true},
    // Round a small thing among others, near it rather than in a free column further off.
    {"TheHumidifierCloseOnTheCoffeeTable", "Level_3_New",
     [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(play.host.Root().FindInChildren<Humidifyer>()->entity())); },
     0.45F, 90},
    {"TheSlippersCloseInTheBathroom", "Level_3_New",
     [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(Named("Slippers"))); }, 0.35F, 90},
    {"TheSlippersBesideTheShoesClearOfThem", "Level_3_New",
     [](RoomPlay& play) {
         ASSERT_TRUE(play.player.PickUp(Named("Slippers")));
         SetDownNear(play, Named("Shoes").Position() + Vec3(1.2F, 0, 0));
         if (testing::Test::HasFatalFailure())
             return;
         play.host.Wait(0.5F);
         ASSERT_TRUE(play.player.PickUp(Named("Slippers")));
     },
     0.25F, 90, "Shoes"},
    {"AYuccaBesideTheLanternClearOfIt", "Level_3_New",
     [](RoomPlay& play) {
         UnpackLamp(play, "lantern");
         if (testing::Test::HasFatalFailure())
             return;
         SetDownNear(play, {-2, 0, -2.5F});
         if (testing::Test::HasFatalFailure())
             return;
         Plant& yucca = RoomPlay::TakePlant(Assets::PlantOf(PlantName::Yucca));
         SetDownNear(play, LampNamed(play, "lantern").Position() + Vec3(1.3F, 0, 0));
         if (testing::Test::HasFatalFailure())
             return;
         play.host.Wait(0.5F);
         ASSERT_TRUE(play.player.PickUp(yucca.entity()));
     },
     0.45F, 90, "lantern"},
    // New plants that wait among others: the handles lie round each where it waits, not beside it, and off its badge,
    // which goes with it as it glides there.
    {"TheSecondPlantOfTheFirstRoomWaitingBesideTheFirst", "Level_0_New",
     [](RoomPlay& play) {
         for (int plant = 0; plant < 2; ++plant) {
             if (RoomPlay::Hand().isMoving) {
                 ASSERT_TRUE(play.player.SetDown());
                 play.host.Wait(0.5F);
             }
             const auto& buttons = play.host.Root().FindInChildren<BuildingButtonsUI>()->Buttons();
             play.player.pointer.ClickAt(support::SimulatedPointer::VisiblePoint(buttons.front()->entity()).value());
             play.host.Wait(1);
         }
     },
     0.4F, 100},
    {"ABasilWaitingAtTheStartPointBetweenTheTableAndTheBoxes", "Level_3_New",
     [](RoomPlay& play) {
         RoomPlay::TakePlant(Assets::PlantOf(PlantName::Basil));
         play.host.Wait(1);
     },
     0.15F, 110},
    // A crowd of a lamp, a plant, an armchair and the stairs: the handles lie over the chair rather than over the
    // plant and its score.
    {"TheHallLampBesideAPhilodendronClearOfItAndItsScore", "Level_5_New",
     [](RoomPlay& play) {
         Entity& lamp = LampNamed(play, "floor_lamp_rose");
         if (IsOnSecondFloor(lamp) != SwitchFloorButton::Instance->ShowsSecondFloor()) {
             SwitchFloorButton::Instance->SwitchFloor();
             play.host.Wait(1.5F);
         }
         RoomPlay::TakePlant(Assets::PlantOf(PlantName::Philodendron));
         SetDownNear(play, lamp.Position() + Vec3(2.5F, 0, -1));
         if (testing::Test::HasFatalFailure())
             return;
         play.host.Wait(0.5F);
         ASSERT_TRUE(play.player.PickUp(lamp));
     },
     0.3F, 100, nullptr, false, true},
    // The first room's plants, each set down where it waited: the handles of the one that waits next lie close round
    // it, never in a column that hangs far below it, clear of the others' scores, and off its own badge as it rests
    // rather than as it came. In a block of four beside it the far ones stand a little further off.
    // Send back stands over the floor above it, between the badges there, rather than on the Pilea's leaves.
    {"TheFourthPlantOfTheFirstRoomWaitingCloseRoundIt", "Level_0_New",
     [](RoomPlay& play) {
         TakeNextFromThePanel(play, {kSpiderPlant, kPilea, kPothos}, PlantName::Snake_plant);
     },
     0.31F, 120, nullptr, false, false, 0},
    // Among four plants whose badges all stand at their places, Set down goes up beside it over the stool and the
    // armchair, its name at the round end of the Pothos's badge, clear of its score.
    {"TheFifthPlantOfTheFirstRoomWaitingClearOfTheOthersScores", "Level_0_New",
     [](RoomPlay& play) {
         TakeNextFromThePanel(play, {kSpiderPlant, kPilea, kPothos, kSnakePlant}, PlantName::Basil, 1,
                              PlantName::Vegetables);
     },
     0.4F, 120, nullptr, false, true, 0, false, false, 50},
    // The first plant of the eighth room glides from the start point to where it waits, and its badge, which shows
    // only once it is carried, opens over its top: its handles are laid out round it again once it rests.
    {"APothosThatGlidesToWhereItWaitsOffItsOwnBadge", "Level_8_New",
     [](RoomPlay& play) { TakeNextFromThePanel(play, {}, PlantName::Pothos); }, 0.3F, 100},
    // The round table before the shop holds a Begonia: the Yucca taken next waits beside it, and its handles leave the
    // Begonia and its score in view.
    {"AYuccaFromThePanelWaitingBesideTheBegoniaOnTheRoundTable", "Level_6_New",
     BesideTheBegoniaOn(kNearRoundTable, PlantName::Yucca), 0.4F, 120, nullptr, false, true, 0},
    // The red book on the floor among the blue and the green book and the humidifier, all of which the player takes
    // next: the handles lie over the floor and the sofa rather than over any of them.
    {"TheRedBookAmongTheOtherBooksClearOfThem", "Level_1_New",
     [](RoomPlay& play) {
         ASSERT_TRUE(play.player.PickUp(ThingNear(play, {-8.4F, 0, 6.8F})));
     },
     0.5F, 120, nullptr, false, false, 3, true},
    {"TheFloorLampByTheBooksClearOfTheHumidifier", "Level_1_New",
     [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(LampNamed(play, "floor_lamp"))); }, 0.5F, 120, nullptr, false,
     false, 3, true},
    // The first plant of the second room waits on the rug's edge, over the red cup, the teddy bear and the yarn ball
    // on the floor below it: its handles stand round it, off them, never in a ring further down among them. Send back
    // may stand on the open rug by the dining chair rather than by the coffee table's corner, a little further up.
    // Where its badge stands whole above it, Send back and Set down go to its left, by the blue bottle and the bear.
    {"TheFirstPlantOfTheSecondRoomWaitingOnTheRugsEdgeCloseRoundIt", "Level_1_New",
     [](RoomPlay& play) {
         auto& panel = *play.host.Root().FindInChildren<BuildingButtonsUI>();
         for (const PlantName kind : {PlantName::Coleus, PlantName::Snake_plant}) {
             const ObjectSO& plant = Assets::PlantOf(kind);
             panel.SpawnButton(plant, plant.variantsList.front().GUID);
         }
         play.host.Wait(0.5F);
         play.player.pointer.ClickAt(
             support::SimulatedPointer::VisiblePoint(panel.Buttons().front()->entity()).value());
         play.host.Wait(1);
     },
     0.3F, 105, nullptr, false, true, 0, true, false, 40, 400},
    // The cafe asks for a plant on each round table. With the Begonia on one, the Philodendron taken next waits
    // beside it: its handles lie close round it over the chairs, which the player seldom moves, rather than further
    // off over the flowers on the stand.
    PhilodendronInTheCafe("APhilodendronBesideTheBegoniaOnTheRoundTableCloseRoundItOverTheChairs", kNearRoundTable,
                          0.45F, 50),
    // With the Begonia on the other table, the Philodendron waits on the empty one: its handles leave that table's top
    // in view.
    PhilodendronInTheCafe("APhilodendronWaitingOnTheEmptyRoundTableClearOfItsTop", kFarRoundTable, 0.25F),
    {"AnAglaonemaWaitingOnTheRoundTable", "Level_2_New",
     [](RoomPlay& play) {
         SwitchFloorButton::Instance->SwitchFloor();
         play.host.Wait(1.5F);
         RoomPlay::TakePlant(Assets::PlantOf(PlantName::Aglaonema));
         play.host.Wait(2);
     },
     0.3F, 100},
};

struct RealRoomHandles : testing::TestWithParam<RealCase> {
    /// Pixels: the edge of a name's shadow.
    static constexpr int kSliver = 40;
};

INSTANTIATE_TEST_SUITE_P(Carry, RealRoomHandles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

// What counts is what a person sees: with the handles left out of the picture, what changes under them when every
// other thing in the room is taken away is what they would hide. Badges go with their plants.
TEST_P(RealRoomHandles, TheHandlesLieCloseAndHideLittleOfTheThingsRoundItAndNoneOfItsOwnBadge)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = GetParam().scene, .drawing = support::Drawing::On});
    support::GameHost::ShowAtTheFirstWindowSize();
    auto& panel = *play.host.Root().FindInChildren<BuildingButtonsUI>();
    const ObjectSO& waiting = Assets::PlantOf(PlantName::Fern);
    for (int plant = 0; plant < GetParam().onThePanel; ++plant)
        panel.SpawnButton(waiting, waiting.variantsList.front().GUID);
    play.host.Wait(1);
    GetParam().take(play);
    if (HasFatalFailure())
        return;
    play.host.Wait(0.5F);

    CarryGizmo& gizmo = *RoomPlay::Hand().control;
    const std::vector<engine::Area> handles = HandlesOnScreen(gizmo);
    ASSERT_FALSE(handles.empty());
    const engine::Area screen{{0, 0}, Vec2(engine::Screen::Size())};
    for (const engine::Area& part : handles)
        EXPECT_EQ(part.Within(screen), part) << "a handle off the screen";
    const Entity& carried = RoomPlay::Hand().Carried()->entity();
    if (const auto* badge = carried.FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing()) {
        const engine::Area own = badge->icons->Child(0).Get<engine::Rect>().ScreenArea();
        for (const engine::Area& part : handles)
            EXPECT_TRUE(part.Within(own).IsEmpty()) << "a handle on the carried plant's own badge";
    }

    // Players look for the handles close round what they picked up.
    const engine::View view = engine::Camera::Main->GetView();
    engine::Area thing{Vec2(1e9F), Vec2(-1e9F)};
    for (const engine::Collider* body : carried.FindAllInChildren<engine::Collider>())
        if (Layers::kPointable.Contains(body->entity().layer)) {
            const engine::Area part = BoxOnScreen(body->WorldBounds(), view);
            thing = {glm::min(thing.min, part.min), glm::max(thing.max, part.max)};
        }
    float farthest = 0;
    for (std::size_t disc = 0; disc < handles.size(); disc += 2) {
        const Vec2 centre = handles[disc].Center();
        farthest = std::max(farthest, glm::distance(centre, glm::clamp(centre, thing.min, thing.max)));
    }
    EXPECT_LE(farthest, GetParam().farthest) << "a handle lies far from what it moves";

    gizmo.entity().SetActive(false);
    // The furniture is drawn in batches, which cannot leave out one piece: each is drawn on its own again.
    for (engine::MeshRenderer* renderer : play.host.Root().FindAllInChildren<engine::MeshRenderer>())
        if (renderer->batched) {
            renderer->batched = false;
            renderer->SetEnabled(true);
        }
    for (const StaticBatch* batch : play.host.Root().FindAllInChildren<StaticBatch>())
        for (engine::MeshRenderer* merged : batch->entity().FindAll<engine::MeshRenderer>())
            merged->SetEnabled(false);
    const engine::Image room = play.host.Screenshot();
    // What of those things lies under the handles: what changes there once they are taken away.
    const auto underHandles = [&](const std::vector<Entity*>& things) {
        for (Entity* thing : things)
            thing->SetActive(false);
        const engine::Image without = play.host.Screenshot();
        for (Entity* thing : things)
            thing->SetActive(true);
        int under = 0;
        for (const engine::Area& part : handles)
            under += Changed(room, without, part);
        return under;
    };
    if (const char* name = GetParam().clearOf) {
        const int under = underHandles({&Named(name)});
        EXPECT_LE(under, kSliver) << under << " pixels of the " << name << " lie under the handles";
    }

    if (GetParam().clearOfPlants) {
        std::vector<Entity*> plants;
        for (Plant* plant : play.host.Root().FindAllInChildren<Plant>())
            if (&plant->entity() != &carried && plant->entity().IsActive())
                plants.push_back(&plant->entity());
        const int under = underHandles(plants);
        EXPECT_LE(under, GetParam().plantsHidden)
            << under << " pixels of the other plants and their badges lie under the handles";
    }

    if (GetParam().clearOfThingsToTake) {
        std::vector<Entity*> things;
        // A lamp's light falls on all round it: what it lights is not under the handles. A chair or a stool, which
        // others may stand on, is furniture that the player seldom moves.
        const auto bearsOthers = [](const Entity& thing) {
            return std::ranges::any_of(thing.FindAllInChildren<engine::Collider>(), [](const engine::Collider* body) {
                return body->entity().layer == Layers::kSurface;
            });
        };
        for (IMovable* thing : play.host.Root().FindAllInChildren<IMovable>())
            if (Entity& other = thing->entity();
                &other != &carried && other.IsActive() && other.tag != Tags::kBigItem && !other.Find<Plant>() &&
                !other.Find<Lamp>() && !bearsOthers(other) &&
                !(SwitchFloorButton::Instance && IsOnSecondFloor(other) != IsOnSecondFloor(carried)))
                things.push_back(&other);
        const int under = underHandles(things);
        EXPECT_LE(under, GetParam().thingsToTakeHidden)
            << under << " pixels of the small things round it lie under the handles";
    }

    if (GetParam().clearOfTopsAskedFor) {
        const Ref<ITask> tasks = AllServices::Single<ITaskService>()->GetCurrentTask();
        ASSERT_TRUE(tasks);
        float under = 0;
        int tops = 0;
        for (const Ref<Entity>& place : tasks->PlacesAskedFor()) {
            const engine::Bounds zone = place->Get<engine::Collider>().WorldBounds();
            // The whole of every top that lies mostly in the place counts, as the task does.
            for (const engine::Collider* surface : engine::Physics::Get().Near(zone, Layers::kSurface)) {
                const engine::Bounds top = surface->WorldBounds();
                const Vec3 shared = glm::max(glm::min(top.max, zone.max) - glm::max(top.min, zone.min), Vec3(0));
                if (2 * shared.x * shared.z <= top.Size().x * top.Size().z)
                    continue;
                ++tops;
                const engine::Silhouette face = engine::Silhouette::OfBox(top, view);
                for (const engine::Area& part : handles)
                    under += face.Covered(part);
            }
        }
        ASSERT_GT(tops, 0) << "no task asks for a top";
        EXPECT_LE(under, kSliver) << under << " pixels of the tops that the tasks ask for lie under the handles";
    }

    if (GetParam().clearOfWallPictures) {
        const engine::Bounds near = engine::Bounds::Around(carried.Position(), Vec3(30));
        const std::vector<engine::Bounds> pictures = WallDecoration::Within(near);
        ASSERT_FALSE(pictures.empty());
        float under = 0;
        for (const engine::Bounds& picture : pictures) {
            const engine::Silhouette face = engine::Silhouette::OfBox(picture, view);
            for (const engine::Area& part : handles)
                under += face.Covered(part);
        }
        EXPECT_LE(under, kSliver) << under << " pixels of the pictures on the walls lie under the handles";
    }

    std::vector<Entity*> hidden;
    for (engine::Collider* body : play.host.Root().FindAllInChildren<engine::Collider>()) {
        Entity* thing = &body->entity();
        // A piece of furniture is outlined when it is in the way; the room's own walls are not.
        if (thing->layer == Layers::kBlock)
            thing = thing->Parent()->Find<engine::Outline>() ? thing->Parent() : nullptr;
        else if (thing->layer != Layers::kItem && thing->layer != Layers::kPlant)
            thing = nullptr;
        // What stands on the other floor of a house is its outside.
        if (thing && thing->IsActive() && !thing->IsWithin(carried) && !carried.IsWithin(*thing) &&
            !(SwitchFloorButton::Instance && IsOnSecondFloor(*thing) != IsOnSecondFloor(carried))) {
            thing->SetActive(false);
            hidden.push_back(thing);
        }
    }
    const engine::Image bare = play.host.Screenshot();
    float area = 0;
    float covered = 0;
    for (const engine::Area& part : handles) {
        area += part.Size().x * part.Size().y;
        covered += float(Changed(room, bare, part));
    }
    for (Entity* thing : hidden)
        thing->SetActive(true);
    // A sliver of a shadow or a neighbour's edge may be under a name.
    EXPECT_LE(covered / area, GetParam().mostHidden)
        << covered << " of " << area << " pixels under the handles show things";
}

// A bin's arrow is a handle of its own, which throws the trash in, and so is the bin itself: the carried trash's
// handles lie off both on every side of the bin, close by or further off, and Set down sets the trash down there,
// never into the bin.
TEST(TrashHandles, KeepOffTheBinAndSetDownBesideItOnEverySide)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New", .drawing = support::Drawing::On});
    support::GameHost::ShowAtTheFirstWindowSize();
    play.host.Wait(2);
    const TrashCanUI& can = *play.host.Root().FindInChildren<TrashCanUI>();
    const Vec3 bin = can.entity().Position();
    // The piece of trash nearest the bin that a press takes.
    std::vector<Entity*> pieces;
    for (IMovable* thing : play.host.Root().FindAllInChildren<IMovable>())
        if (thing->entity().tag == Tags::kTrash)
            pieces.push_back(&thing->entity());
    std::ranges::sort(pieces, {}, [&](const Entity* piece) { return glm::distance(piece->Position(), bin); });
    const auto taken = std::ranges::find_if(pieces, [&](Entity* piece) { return play.player.PickUp(*piece); });
    ASSERT_NE(taken, pieces.end()) << "no trash to take";
    Entity& trash = **taken;
    constexpr int kSides = 8;
    for (const float reach : {1.6F, 2.2F})
        for (int side = 0; side < kSides; ++side) {
            const float angle = float(side) * 6.2832F / kSides;
            const Vec3 offset = reach * Vec3(std::cos(angle), 0, std::sin(angle));
            if (!RoomPlay::Hand().isMoving) {
                ASSERT_TRUE(play.player.PickUp(trash));
            }
            // Beside the bin, not touching it, where a drop would throw it in; and carried there, the trash follows
            // the pointer, which must not be over the bin either.
            SetDownNear(play, bin + offset, [&](Vec3 place) {
                IMovable& held = *RoomPlay::Hand().Carried();
                held.CheckIfCanPlace(place);
                return !held.trashInCan && !TrashCanUI::At(Vec2(engine::Camera::Main->WorldToScreen(place)), trash);
            });
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(trash.IsActive()) << "the trash went into the bin on its way round it";
            play.host.Wait(0.5F);
            const Vec3 setAt = trash.Position();
            ASSERT_TRUE(play.player.PickUp(trash));
            play.host.Wait(0.5F);
            const engine::View view = engine::Camera::Main->GetView();
            const std::optional<engine::Area> arrow = can.ArrowReach(view);
            ASSERT_TRUE(arrow) << "no arrow over the bin while trash is carried";
            const engine::Silhouette body = engine::Silhouette::Of(can.entity(), view);
            const std::vector<engine::Area> handles = HandlesOnScreen(*RoomPlay::Hand().control);
            ASSERT_FALSE(handles.empty());
            const std::string where =
                " with the trash set down at " + std::to_string(offset.x) + ", " + std::to_string(offset.z);
            for (const engine::Area& part : handles) {
                EXPECT_TRUE(part.Within(*arrow).IsEmpty()) << "a handle on the bin's arrow" << where;
                EXPECT_LT(body.Covered(part), 1) << "a handle on the bin" << where;
            }
            ASSERT_TRUE(play.player.SetDown());
            play.host.Wait(0.5F);
            ASSERT_TRUE(trash.IsActive()) << "Set down threw the trash away" << where;
            EXPECT_TRUE(IsAt(trash, setAt)) << where;
        }
}

/// A floor lamp with two lights, set down after some switches, then picked up and switched one handle after another
/// where the handles are seen.
struct SwitchCase {
    const char* name;
    std::vector<const char*> beforeSetDown;
    std::vector<const char*> presses;
};

Ref<Entity> SwitchNamed(const CarryGizmo& gizmo, const std::string& name)
{
    for (const Ref<Entity>& handle : {gizmo.toggleOn, gizmo.toggleOff, gizmo.toggleNext})
        if (handle->name == name)
            return handle;
    throw std::runtime_error("no switch " + name);
}

const SwitchCase kSwitchCases[] = {
    {"PickedUpOn", {}, {"Carry_SwitchOver", "Carry_SwitchOff", "Carry_SwitchOn", "Carry_SwitchOver"}},
    {"PickedUpOff", {"Carry_SwitchOff"}, {"Carry_SwitchOn", "Carry_SwitchOver", "Carry_SwitchOff", "Carry_SwitchOn"}},
    // Other light goes from either light to the other, so it is there whenever the lamp is lit.
    {"PickedUpOnItsSecondLight",
     {"Carry_SwitchOver"},
     {"Carry_SwitchOver", "Carry_SwitchOver", "Carry_SwitchOff", "Carry_SwitchOn", "Carry_SwitchOver"}},
};

struct SwitchedLamp : testing::TestWithParam<SwitchCase> {};

INSTANTIATE_TEST_SUITE_P(Carry, SwitchedLamp, testing::ValuesIn(kSwitchCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// A player clicks one handle after another without looking again: a handle that goes leaves its place empty, and none
// of the others moves under the pointer, or the next click there would do something else, such as set the lamp down.
// Each does what its name says: a switch turns the lamp on or off, Other light keeps it lit on its other light.
TEST_P(SwitchedLamp, KeepsEveryHandleInItsPlaceWhileItsSwitchesComeAndGo)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_4_New"});
    support::GameHost::ShowAtTheFirstWindowSize();
    const auto lamps = play.host.Root().FindAllInChildren<Lamp>();
    const auto twoLights = std::ranges::find_if(lamps, [](const Lamp* lamp) { return lamp->HasSecondProjector(); });
    ASSERT_NE(twoLights, lamps.end());
    Entity& lamp = (*twoLights)->entity();
    const auto press = [&](const char* name) {
        const Ref<Entity> handle = SwitchNamed(*RoomPlay::Hand().control, name);
        ASSERT_TRUE(handle->IsActive()) << name << " is not offered";
        play.player.pointer.ClickAt(handle->Get<engine::Rect>().ScreenCenter());
        play.host.Wait(0.3F);
    };
    if (!GetParam().beforeSetDown.empty()) {
        ASSERT_TRUE(play.player.PickUp(lamp));
        play.host.Wait(0.5F);
        for (const char* name : GetParam().beforeSetDown)
            press(name);
        ASSERT_TRUE(play.player.SetDown());
        play.host.Wait(0.5F);
    }
    ASSERT_TRUE(play.player.PickUp(lamp));
    play.host.Wait(0.5F);
    const CarryGizmo& gizmo = *RoomPlay::Hand().control;
    std::map<std::string, Vec2> places;
    const auto lookAtHandles = [&](const std::string& after) {
        for (const Ref<Entity>& handle :
             {gizmo.move, gizmo.rotate, gizmo.toggleOn, gizmo.toggleOff, gizmo.toggleNext, gizmo.place}) {
            if (!handle->IsActive())
                continue;
            const Vec2 at = handle->Get<engine::Rect>().ScreenCenter();
            const auto [seen, first] = places.try_emplace(handle->name, at);
            EXPECT_LT(glm::distance(seen->second, at), 2) << handle->name << " moved after " << after;
            // The switch that comes takes the place of the one that goes.
            const auto isSwitch = [](const std::string& name) {
                return name == "Carry_SwitchOn" || name == "Carry_SwitchOff";
            };
            for (const auto& [other, there] : places)
                EXPECT_TRUE(other == handle->name || (isSwitch(other) && isSwitch(handle->name)) ||
                            glm::distance(there, at) >= CarryGizmo::kDisc)
                    << handle->name << " came onto the place of " << other << " after " << after;
        }
    };
    lookAtHandles("the pick-up");
    for (const char* name : GetParam().presses) {
        const Lamp& switched = lamp.Get<Lamp>();
        const bool wasOn = switched.isWorking;
        const bool wasSecond = switched.secondProjectorOn;
        press(name);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(RoomPlay::Hand().isMoving) << "the lamp was set down by " << name;
        if (std::string(name) == "Carry_SwitchOver") {
            EXPECT_TRUE(switched.isWorking) << name;
            EXPECT_NE(switched.secondProjectorOn, wasSecond) << name << " left the light as it was";
        } else {
            EXPECT_NE(switched.isWorking, wasOn) << name;
        }
        EXPECT_EQ(gizmo.toggleNext->IsActive(), switched.isWorking)
            << "Other light is offered while the lamp is lit, and only then, after " << name;
        lookAtHandles(name);
    }
}

} // namespace

} // namespace game
