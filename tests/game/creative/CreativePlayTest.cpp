/*
 * Plays the creative rooms through their interface: opens panels, takes items and plants, sets
 * them down, clears, resets and leaves. Shared helpers do the clicking and look for free ground,
 * and their snapshot of the room is what tests compare before and after. One fixture enters each
 * level's creative room from a story room by way of the menu; the other starts straight in a
 * single creative room. Panels and camera take time to settle, so waits stand between an action
 * and the checks that rely on it.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/creative/CreatePlantButtonUI.h"
#include "game/creative/CreatingItemButtonUI.h"
#include "game/creative/ItemCreatingSystem.h"
#include "game/creative/PlantCategoryItem.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/ProgressJson.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ICoinService.h"
#include "game/progression/journal/JournalPlantSkinUI.h"
#include "game/progression/journal/JournalPlantUI.h"
#include "game/room/RoomFixture.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/scenes/creative/CatalogueFiles.h"

#include <set>

namespace game {

namespace {

using engine::PointerDevice;

// Adds levels 0 to levels - 1 to the opened ones, so 1 adds level 0 alone. The first Pothos skin
// goes into the collection; tests use the last one as a skin not owned.
PlayerProgress HavingFinished(int levels)
{
    PlayerProgress progress = support::QuietProgress();
    for (int level = 0; level < levels; ++level)
        progress.OpenedLevels.push_back(level);
    const ObjectSO& plant = Assets::PlantOf(PlantName::Pothos);
    progress.userCollection[plant.variantsList.front().GUID] = plant.GUID;
    progress.userFirstPlantCollection = {plant.GUID};
    return progress;
}

struct CreativePlay : RoomPlay {
    using RoomPlay::RoomPlay;

    bool Click(const Entity& target)
    {
        // The pause gives a panel time to open or close before the next click, and it passes even
        // if this click failed.
        const bool clicked = player.Click(target);
        host.Wait(0.7F);
        return clicked;
    }
    bool Click(const char* name) { return Click(*host.Root().FindDescendant(name)); }
    bool Confirm(const char* button) { return Click(button) && Click(*Window().FindDescendant("Yes")); }
    Entity& Window() const { return *host.Root().FindDescendant("ConfirmReset"); }
    /// Everything the confirmation window says.
    std::string Asked() const
    {
        std::string words;
        for (const engine::Label* label : Window().FindAllInChildren<engine::Label>())
            words += label->text + "\n";
        return words;
    }

    /// What is set down behind a big chair cannot be picked up again.
    static bool IsInPlainView(Vec3 place)
    {
        // The ray starts a little above the ground and runs towards the camera. An obstacle met
        // within 20 units means that the place is hidden.
        const engine::Ray toCamera{place + engine::kUp * 0.1F,
                                   glm::normalize(engine::Camera::Main->entity().Position() - place)};
        return !engine::Physics::Get().Raycast(toCamera, 20, Layers::kObstacles);
    }

    /// On free ground of the shown floor, some way from where the thing is now.
    bool SetDownElsewhere()
    {
        const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
        // The height of the ground that is shown: 0 in a room without a floor switch, 0.5
        // upstairs, -11.5 downstairs.
        const float ground = !floors ? 0 : floors->ShowsSecondFloor() ? 0.5F : -11.5F;
        const Vec3 from = Hand().Carried()->entity().Position();
        // Tries rings around the world's origin, one unit apart and out to 17, with a place every
        // 20 degrees: 18 to a ring. The first place that works is taken, so the inner rings come
        // first.
        for (float distance = 0; distance < 18; distance += 1)
            for (float angle = 0; angle < 360; angle += 20) {
                const Vec3 place =
                    engine::kUp * ground + engine::AngleAxis(angle, engine::kUp) * engine::kForward * distance;
                // More than 2 units from the start, so that each set-down is a real move. The
                // checks that leave the hand alone come first; if CarryTo or SetDown then fails,
                // the search goes on with the next angle.
                if (glm::distance(place, from) > 2 && IsInPlainView(place) && player.Fits(place) &&
                    player.CarryTo(place) && player.SetDown())
                    return true;
            }
        return false;
    }

    /// What the open panels show.
    template <typename T>
    std::vector<T*> Offered() const
    {
        // Inactive entities are not searched, so a closed panel adds nothing here. The panel has
        // to be open before a caller takes front() or back().
        return host.Root().FindAllInChildren<T>();
    }

    /// Which things and plants stand where, on both floors.
    auto Room() const
    {
        // A multiset, so that two things alike in every value still count as two.
        std::multiset<std::tuple<std::string, long, long, long, bool>> things;
        for (IMovable* thing : host.Root().FindAllInChildren<IMovable>(engine::Search::IncludeInactive)) {
            // Places are compared in steps of a twentieth of a unit. The added 0.123 keeps round
            // coordinates off the border between two steps: 1.475 gives 29.5, which a hair's
            // difference could turn into 29 or 30, while 29.623 gives 30 either way.
            const Vec3 at = thing->entity().Position() * 20.0F + 0.123F;
            if (!thing->MoveId.empty())
                things.emplace(thing->itemGUID, std::lround(at.x), std::lround(at.y), std::lround(at.z),
                               thing->isWorking);
        }
        return things;
    }
};

struct CreativeRooms : testing::TestWithParam<int>, CreativePlay {
    static constexpr PointerDevice kDevices[] = {PointerDevice::Mouse, PointerDevice::Gamepad, PointerDevice::Touch};

    // The device goes by the level: 0 plays with the mouse, 1 with the gamepad, 2 with touch, 3
    // with the mouse again. Every level is opened, so the menu can lead to each room.
    CreativeRooms()
        : CreativePlay(kDevices[GetParam() % 3],
                       {.scene = Levels::Scene(1), .progress = HavingFinished(Levels::kCount)})
    {
    }

    void WaitForScene(const std::string& scene)
    {
        ASSERT_TRUE(host.WaitUntil([&] { return host.SceneName() == scene; }));
        host.WaitForRoom();
        host.WaitForCurtain();
        host.Wait(1.5F);
    }

    void EnterFromTheMenu()
    {
        ASSERT_TRUE(Click("MenuButton") && Click("Menu.Creative"));
        // Relies on the picker opening at level 0: level 3 then takes three presses.
        for (int level = 0; level < GetParam(); ++level)
            ASSERT_TRUE(Click("NextChapter"));
        ASSERT_TRUE(player.Click(*host.Root().FindDescendant("ChapterPicker")->FindDescendant("Play")));
        WaitForScene(Levels::CreativeScene(GetParam()));
    }

    void LeaveForTheStory()
    {
        ASSERT_TRUE(Click("MenuButton") && player.Click(*host.Root().FindDescendant("Menu.Story")));
        WaitForScene(Levels::Scene(1));
    }

    /// Leaves one more thing in the room than there was. A pick closes the panel, so each begins by opening it.
    template <typename Button>
    void CreateMoveAndDelete(const char* category)
    {
        const auto pick = [this, category] {
            return Click(category) && Click(Offered<Button>().front()->entity()) && Hand().isMoving;
        };
        const std::size_t before = Room().size();
        ASSERT_TRUE(pick());
        // The Ref turns false once its entity is destroyed, which is how the check after PutAway
        // knows that the thing is gone.
        const Ref<Entity> first = Hand().Carried()->entity();
        ASSERT_TRUE(SetDownElsewhere());
        host.Wait(0.5F);
        ASSERT_TRUE(player.PickUp(*first)) << first->name;
        ASSERT_TRUE(SetDownElsewhere());
        host.Wait(0.5F);
        ASSERT_TRUE(player.PickUp(*first) && player.PutAway());
        EXPECT_FALSE(first);
        // The first thing was deleted, so only this second one adds to the count.
        ASSERT_TRUE(pick() && SetDownElsewhere());
        EXPECT_EQ(Room().size(), before + 1);
    }

    void FurnishFloor()
    {
        // A fatal failure inside a helper ends only that helper. The macro makes it end the caller
        // too, so play does not go on from a half-done step.
        ASSERT_NO_FATAL_FAILURE(CreateMoveAndDelete<CreatingItemButtonUI>("Garden"));
        ASSERT_NO_FATAL_FAILURE(CreateMoveAndDelete<CreatePlantButtonUI>("Pothos"));
    }

    /// The save without what creative play is meant to change.
    std::string Story() const
    {
        PlayerProgress story = host.Saved();
        // Creative play writes to these three, so they are blanked. Any other difference in the
        // JSON means that the story was touched.
        story.CreativeModeProgresses = {};
        story.CreativeModeNewLevels = {};
        story.ACH_ItemsCount = 0;
        // An angle comes back from a quaternion a hair different.
        for (MovableItems& thing : story.movableItems)
            thing.rotation = std::round(thing.rotation);
        return ProgressToJson(story);
    }
};

INSTANTIATE_TEST_SUITE_P(Creative, CreativeRooms, testing::Range(0, Levels::kCount));

TEST_P(CreativeRooms, CanBeFurnishedLeftClearedAndResetWithoutTouchingTheStory)
{
    host.Wait(1);
    const std::string story = Story();
    ASSERT_NO_FATAL_FAILURE(EnterFromTheMenu());
    const auto preset = Room();

    ASSERT_NO_FATAL_FAILURE(FurnishFloor());
    if (const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance) {
        // A room with two floors opens upstairs, so the way is down. The snapshot that follows
        // covers both floors, as it includes inactive things.
        ASSERT_TRUE(Click(floors->downButton->entity()));
        host.Wait(1);
        ASSERT_NO_FATAL_FAILURE(FurnishFloor());
    }
    const auto furnished = Room();
    ASSERT_NO_FATAL_FAILURE(LeaveForTheStory());
    ASSERT_NO_FATAL_FAILURE(EnterFromTheMenu());
    EXPECT_TRUE(Room() == furnished);

    // Returns a copy, so the room's record outlives the save it was read from.
    const auto saved = [&] { return *host.Saved().CreativeModeProgresses.Find(host.SceneName()); };
    ASSERT_TRUE(Confirm("ClearRoom"));
    EXPECT_TRUE(Room().empty());
    EXPECT_TRUE(saved().movableItems.empty() && saved().infoForPlants.empty());
    ASSERT_TRUE(Confirm("ResetRoom"));
    EXPECT_TRUE(Room() == preset);
    EXPECT_EQ(saved().movableItems.size(), preset.size());

    ASSERT_NO_FATAL_FAILURE(LeaveForTheStory());
    EXPECT_EQ(Story(), story);
}

TEST_P(CreativeRooms, TheFrontOfTheFloorShowsAboveTheOpenDrawerAndTheViewComesBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterFromTheMenu());
    const engine::Camera& camera = *engine::Camera::Main;
    const Vec3 looking = camera.entity().Position();
    // The floor a little above the bottom middle of the screen.
    const float floor = CameraMovement::Instance->entity().Position().y;
    // Fixed as a point in the world while the drawer is closed, so that the same spot can be found
    // on the screen after the view has moved.
    const Vec3 front = camera.ScreenPointToRay({engine::Screen::Width() / 2.0F, 20}).AtHeight(floor);

    ASSERT_TRUE(Click("Seating"));
    host.Wait(1);
    const Entity& drawer = *host.Root().FindDescendant("SeatingPanel");
    const float drawerTop = drawer.Get<engine::Rect>().ScreenArea().max.y;
    const Vec3 shown = camera.WorldToScreen(front);
    EXPECT_GT(shown.y, drawerTop);
    EXPECT_LT(shown.y, engine::Screen::Height());
    EXPECT_TRUE(engine::Interface::Get().Raycast(Vec2(shown)).empty()) << "nothing covers it";

    ASSERT_TRUE(Click("Seating"));
    host.Wait(1.5F);
    EXPECT_LT(glm::distance(camera.entity().Position(), looking), 0.01F);
}

struct Creative : testing::Test, CreativePlay {
    Creative() : CreativePlay(PointerDevice::Mouse, {.scene = Levels::CreativeScene(2), .progress = HavingFinished(1)})
    {
    }

    // Goes past the panels straight to the creating system, so it can be called while the hand is
    // full.
    static void TakeItem() { ItemCreatingSystem::Instance->CreateItem(0, TheCatalogue().front().front().guid); }
};

TEST_F(Creative, ANewItemWaitsAtTheStartPointInTheRoom)
{
    const Vec2 screen(engine::Screen::Size());
    ASSERT_TRUE(Click("Tables"));
    ASSERT_TRUE(Click(Offered<CreatingItemButtonUI>().front()->entity()));
    ASSERT_TRUE(Hand().isMoving);
    // The drawer covered the start point; it goes, and the view comes back.
    host.Wait(1.5F);
    EXPECT_EQ(Hand().State(), MoveState::None);
    // The start point lies halfway across and three eighths of the way up: on a screen 800 high,
    // 300 from the bottom. Less than one pixel of error is allowed.
    EXPECT_LT(glm::distance(Vec2(engine::Camera::Main->WorldToScreen(Hand().Target())),
                            Vec2(screen.x / 2, screen.y * 0.375F)),
              1.0F);
    // From 0.01 above the target to 0.01 below it, so that only a surface right at its foot
    // counts.
    const engine::Ray down{Hand().Target() + engine::kUp * 0.01F, -engine::kUp};
    EXPECT_TRUE(engine::Physics::Get().Raycast(down, 0.02F, Layers::kSurface)) << "it stands on a floor of the room";
}

TEST_F(Creative, LockedButtonsAndABusyHandCreateNothing)
{
    ASSERT_TRUE(Click("Tables"));
    const Entity& locked = Offered<CreatingItemButtonUI>().back()->entity();
    // Far more than the list's length, to bring its last button into view; the step gives the
    // interface a frame to follow.
    host.Root().FindDescendant("TablesPanel")->FindInChildren<engine::ScrollView>()->SetOffset(1e6F);
    host.Step();
    ASSERT_TRUE(Click(locked));
    // The last skin is not in the player's collection. Both clicks land, yet neither may put
    // anything in the hand.
    ASSERT_TRUE(Click("Pothos") && Click(Offered<CreatePlantButtonUI>().back()->entity()));
    EXPECT_FALSE(Hand().isMoving);

    TakeItem();
    TakeItem();
    // The second call finds the hand full, so the count of items stays at 1 instead of reaching 2.
    EXPECT_EQ(host.Progress().ACH_ItemsCount, 1);
    host.Step();
    EXPECT_FALSE(host.Root().FindDescendant("Decor")->Get<engine::Button>().interactable) << "and looks it";
    // A click on a disabled button still lands and returns true; what must not happen is that the
    // panel opens.
    ASSERT_TRUE(Click("Decor"));
    EXPECT_FALSE(host.Root().FindDescendant("DecorPanel")->IsActive());
}

TEST_F(Creative, HidingTheInterfaceGivesItBackAsItWasAndAPickClosesThePanels)
{
    const engine::Camera& camera = *engine::Camera::Main;
    const auto settled = [this, &camera] {
        host.Wait(1.5F);
        return camera.entity().Position();
    };
    const Vec3 looking = settled();
    ASSERT_TRUE(Click("Seating"));
    const Entity& seats = *host.Root().FindDescendant("SeatingPanel");
    const Entity& skins = *host.Root().FindDescendant("Pothos")->Get<PlantCategoryItem>().buttons;
    const Vec3 framed = settled();
    // The view has to have moved clearly, or the comparisons below within 0.05 would prove
    // nothing.
    ASSERT_GT(glm::distance(framed, looking), 1);

    host.input.Press(engine::Key::H);
    EXPECT_FALSE(seats.IsActive());
    EXPECT_LT(glm::distance(settled(), looking), 0.05F) << "the view comes back while the interface is hidden";
    host.input.Press(engine::Key::H);
    EXPECT_TRUE(seats.IsActive());
    EXPECT_LT(glm::distance(settled(), framed), 0.05F);

    ASSERT_TRUE(Click("Pothos"));
    ASSERT_TRUE(Click(Offered<CreatePlantButtonUI>().front()->entity()));
    ASSERT_TRUE(Hand().isMoving);
    ASSERT_TRUE(SetDownElsewhere());
    // Hides the interface and shows it again. Only panels that were open when it was hidden may
    // return, and the pick had closed these.
    for (const engine::Key key : {engine::Key::H, engine::Key::H})
        host.input.Press(key);
    host.Wait(1);
    EXPECT_FALSE(seats.IsActiveSelf() || skins.IsActiveSelf()) << "a pick closes the panels for good";
    EXPECT_LT(glm::distance(settled(), looking), 0.05F);
}

// Nothing is left open over the room: a press anywhere but on the open panel or its palette closes it, and a panel of
// either palette opens alone.
TEST_F(Creative, APressBesideAnOpenPanelClosesItAndOnePanelOpensAtATime)
{
    const Entity& skins = *host.Root().FindDescendant("Pothos")->Get<PlantCategoryItem>().buttons;
    const Entity& garden = *host.Root().FindDescendant("GardenPanel");
    const Entity& palette = *host.Root().FindDescendant("PlantPalette");
    const auto open = [&] { return std::pair(skins.IsActive(), garden.IsActive()); };

    ASSERT_TRUE(Click("Pothos"));
    ASSERT_TRUE(Click(Offered<CreatePlantButtonUI>().back()->entity()));
    EXPECT_EQ(open(), std::pair(true, false)) << "a press in the panel, on a skin not owned";
    const engine::Area bar = palette.Get<engine::Rect>().ScreenArea();
    // Four pixels in from the palette's left edge, at half its height. The assertion below makes
    // sure that this is bare bar and not a category button, whose press would switch panels.
    const Vec2 edge{bar.min.x + 4, (bar.min.y + bar.max.y) / 2};
    const Entity* onBar = engine::Interface::Get().HitAt(edge);
    ASSERT_TRUE(onBar && onBar->IsWithin(palette) && !onBar->FindInParents<PlantCategoryItem>());
    player.pointer.ClickAt(edge);
    EXPECT_EQ(open(), std::pair(true, false)) << "a press on its palette, beside the list";
    const Vec2 screen(engine::Screen::Size());
    const Vec2 beside{screen.x * 0.92F, screen.y * 0.45F};
    ASSERT_FALSE(engine::Interface::Get().HitAt(beside));
    player.pointer.ClickAt(beside);
    EXPECT_EQ(open(), std::pair(false, false)) << "a press beside the room";

    // The two lists belong to different palettes, so opening either has to close the other.
    ASSERT_TRUE(Click("Pothos") && Click("Garden"));
    EXPECT_EQ(open(), std::pair(false, true));
    ASSERT_TRUE(Click("Pothos"));
    EXPECT_EQ(open(), std::pair(true, false));
    EXPECT_FALSE(Hand().isMoving);
}

TEST_F(Creative, AThingDraggedStaysInTheHandWhenTheMenuOpensBeforeTheRelease)
{
    host.Wait(1);
    const Plant& plant = TakePlant();
    ASSERT_TRUE(SetDownElsewhere());
    // Not while it bounces as it lands, when a press is the second half of a double click.
    host.Wait(0.3F);
    const std::optional<Vec2> point = support::SimulatedPointer::VisiblePoint(plant.entity());
    ASSERT_TRUE(point);
    player.pointer.Down(*point);
    // Holding the pointer down on the plant lifts it. This must happen before Escape, since the
    // case is about a release that comes while the menu is open.
    ASSERT_TRUE(host.WaitUntil([] { return Hand().isMoving; }, 1));
    player.pointer.MoveTo(*point + Vec2(60, 20));
    host.Wait(0.3F);
    host.input.Press(engine::Key::Escape);
    host.Wait(0.5F);
    player.pointer.Up();
    host.Wait(0.5F);
    EXPECT_EQ(Hand().GetMovingPlant(), &plant);
}

TEST_F(Creative, OnlyYesChangesTheRoomAndWhatIsCarriedGoesWithTheRest)
{
    host.Wait(1);
    const auto preset = Room();
    // Both questions share one window, so its words have to change with the button and change back
    // again.
    ASSERT_TRUE(Click("ClearRoom"));
    const std::string clearing = Asked();
    ASSERT_TRUE(Click(*Window().FindDescendant("No")) && Click("ResetRoom"));
    EXPECT_NE(Asked(), clearing);
    ASSERT_TRUE(Click(*Window().FindDescendant("No")) && Click("ClearRoom"));
    EXPECT_EQ(Asked(), clearing);
    host.input.Press(engine::Key::Escape);
    host.Wait(1);
    EXPECT_FALSE(Window().IsActive());
    EXPECT_TRUE(Room() == preset);

    // The carried item is not in the preset, so a reset has to empty the hand as well.
    TakeItem();
    ASSERT_TRUE(Confirm("ResetRoom"));
    EXPECT_FALSE(Hand().isMoving);
    EXPECT_TRUE(Room() == preset);

    // From downstairs, where the upper floor's things are hidden.
    SwitchFloorButton::Instance->SwitchFloor();
    ASSERT_TRUE(Confirm("ResetRoom"));
    EXPECT_TRUE(Room() == preset);
    TakePlant();
    ASSERT_TRUE(Confirm("ClearRoom"));
    EXPECT_TRUE(Room().empty());
}

TEST_F(Creative, ASkinBoughtInTheJournalCanBeUsedAtOnce)
{
    const ObjectSO& plant = Assets::PlantOf(PlantName::Pothos);
    const std::string& skin = plant.variantsList.back().GUID;
    AllServices::Single<ICoinService>()->AddCoin(100);
    ASSERT_TRUE(Click("JournalButton"));
    const JournalPlantUI& entry = *Offered<JournalPlantUI>().at(0);
    ASSERT_EQ(&entry.GetObjectSO(), &plant);
    // The last skin here has to be the same one as the last button in the Pothos panel; the GUID
    // compared at the end confirms it.
    ASSERT_TRUE(Click(entry.skinsPerPlantList.back()->entity()) && Click(entry.buyButton->entity()));
    ASSERT_TRUE(Click("CloseJournal"));

    ASSERT_TRUE(Click("Pothos") && Click(Offered<CreatePlantButtonUI>().back()->entity()));
    ASSERT_TRUE(Hand().GetMovingPlant());
    EXPECT_EQ(Hand().GetMovingPlant()->GetGUID(), skin);
}

TEST_F(Creative, DamagedRowsAreSkipped)
{
    const std::string& guid = TheCatalogue().front().front().guid;
    // Lists are numbered 0 to kCount - 1, so the first two rows miss on either side with a GUID
    // that does exist. The other two name a real list but no item in it.
    for (const auto& [list, wanted] : {std::pair{-1, guid}, {Levels::kCount, guid}, {0, "unknown"}, {0, ""}})
        EXPECT_FALSE(ItemCreatingSystem::Instance->LoadItem(list, wanted, 0));
}

} // namespace

} // namespace game
