#include "engine/input/Devices.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/foundation/translation/Languages.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/IMovable.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantNeeds.h"
#include "game/room/plants/SinglePlantInfoUI.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/GameMenuUI.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/SettingsUI.h"
#include "game/story_ui/tutorial/ControlsTipsUI.h"
#include "game/story_ui/tutorial/TutorialUI.h"

#include <algorithm>
#include <tuple>

namespace game {

namespace {

PlayerProgress AtStep(TutorialStep step)
{
    PlayerProgress progress = support::QuietProgress();
    progress.IsTutorial = true;
    progress.TutorialStep = static_cast<int>(step);
    return progress;
}

const TutorialUI& Panel(support::GameHost& host)
{
    host.Wait(1);
    return *host.Root().FindAllInChildren<TutorialUI>(engine::Search::IncludeInactive).at(0);
}

/// The second room at the step whose hint tells of its two floors, seen at the size the window opens at.
struct TwoFloorsHint {
    RoomPlay play{engine::PointerDevice::Mouse,
                  {.scene = Levels::Scene(2), .progress = AtStep(TutorialStep::SwitchFloor)}};
    const Entity& hint = (support::GameHost::ShowAtTheFirstWindowSize(), *Panel(play.host).background);
};

TEST(Tutorial, ResumesPastAGoalThatWasReachedBeforeQuitting)
{
    PlayerProgress progress = AtStep(TutorialStep::ReachGoal);
    progress.Score = Assets::Levels().front().scoreMax;
    support::GameHost host({.scene = Levels::Scene(0), .progress = progress});
    EXPECT_EQ(Panel(host).Step(), TutorialStep::LeaveRoom);
}

TEST(Tutorial, GoesOnInTheSecondRoomAfterARestartOfTheFirst)
{
    PlayerProgress progress = AtStep(TutorialStep::DoTask);
    progress.DialogsStart["Level_0_New0"] = true;
    support::GameHost host({.scene = Levels::Scene(1), .progress = progress});
    EXPECT_TRUE(Panel(host).background->IsActive());
}

TEST(Tutorial, TheHintGivesWayToEveryWindowButTheCardsWhileItTeachesThem)
{
    const auto press = [](support::GameHost& host, engine::Key key) { host.input.Press(key); };
    const auto click = [](const char* button) {
        return [button](support::GameHost&) { Named(button).Get<engine::Button>().OnClick.Raise(); };
    };
    const auto cards = [&press](support::GameHost& host) {
        ProgressManager::Instance->PlusPlantButtonCounter();
        host.Wait(1);
        press(host, engine::Key::N);
        ASSERT_TRUE(GameMenuUI::Instance->IsChooseNextPlantWindowActive());
    };
    const std::vector<std::tuple<TutorialStep, const char*, std::function<void(support::GameHost&)>, bool>> cases{
        {TutorialStep::TakePlant, "Journal", click("JournalButton"), false},
        {TutorialStep::TakePlant, "Help", click("HelpButton"), false},
        // Opening the cards early moves the lesson on to them.
        {TutorialStep::TakePlant, "Cards", cards, true},
        {TutorialStep::SendItBack, "Cards", cards, false},
    };
    for (const auto& [step, name, open, shown] : cases) {
        support::GameHost host({.scene = Levels::Scene(0), .progress = AtStep(step)});
        const Entity& hint = *Panel(host).background;
        ASSERT_TRUE(hint.IsActive()) << name;
        host.input.MoveMouse({900, 600});
        open(host);
        host.Wait(1);
        EXPECT_EQ(hint.IsActive(), shown) << name << " at step " << int(step);
        press(host, engine::Key::Escape);
        host.Wait(1);
        EXPECT_TRUE(hint.IsActive()) << name;
    }
}

// The card on turning the room names a drag with the right mouse button, so that drag, one way and then the other,
// must teach it; one way alone is not yet both.
TEST(Tutorial, ARightButtonDragEachWayTeachesTurningTheRoom)
{
    support::GameHost host({.scene = Levels::Scene(0), .progress = AtStep(TutorialStep::TurnCamera)});
    const TutorialUI& tutorial = Panel(host);
    const Vec2 middle = Vec2(engine::Screen::Size()) / 2.0F;
    constexpr float kReach = 250;
    host.input.Drag(middle, middle + Vec2(kReach, 0), 20, engine::Key::MouseRight);
    host.Wait(0.2F);
    EXPECT_EQ(tutorial.Step(), TutorialStep::TurnCamera);
    host.input.Drag(middle, middle - Vec2(kReach, 0), 20, engine::Key::MouseRight);
    host.Wait(0.2F);
    EXPECT_EQ(tutorial.Step(), TutorialStep::ZoomCamera);
}

TEST(Tutorial, APlantSentBackBeforeItIsSetDownLeavesTheLessonAtSettingOneDown)
{
    RoomPlay play(engine::PointerDevice::Mouse,
                  {.scene = Levels::Scene(0), .progress = AtStep(TutorialStep::TakePlant)});
    const TutorialUI& tutorial = Panel(play.host);
    int firstPlants = 0;
    PlantCreatingSystem::Instance->OnFirstObjectCreated.Subscribe(&play.host.Root(), [&firstPlants] { ++firstPlants; });
    for (int round = 0; round < 2; ++round) {
        RoomPlay::TakePlant();
        play.host.Wait(0.2F);
        EXPECT_EQ(tutorial.Step(), TutorialStep::SetItDown) << round;
        play.player.pointer.PressSecondary();
        play.host.Wait(0.2F);
        ASSERT_FALSE(RoomPlay::Hand().GetMovingPlant());
        EXPECT_EQ(tutorial.Step(), TutorialStep::SetItDown) << round;
        EXPECT_EQ(play.host.Saved().TutorialStep, static_cast<int>(TutorialStep::SetItDown)) << round;
    }
    EXPECT_EQ(firstPlants, 1);
    RoomPlay::TakePlant();
    play.host.Wait(0.2F);
    ASSERT_TRUE(play.player.CarryTo({0, 0, 2}));
    ASSERT_TRUE(play.player.SetDown());
    play.host.Wait(0.2F);
    EXPECT_EQ(tutorial.Step(), TutorialStep::MeetNeeds);
}

// The hint stands where it covers none of the plants that it speaks of, nor what the open tasks ask for: a plant set on
// the wardrobe top in level 2, under where it starts, sends it off, but not over Suvani's things on the table upstairs
// above the panel of plants; and it stays off the plants' badges too, and wholly off the needs panel of a plant taken
// then, even where that leaves it over a plant.
TEST(Tutorial, TheHintStandsOffThePlantsTheirBadgesWhatTheTasksAskForAndTheNeedsPanel)
{
    TwoFloorsHint room;
    RoomPlay& play = room.play;
    const Entity& hint = room.hint;
    ASSERT_TRUE(hint.IsActive());
    const engine::Area atTheTop = hint.Get<engine::Rect>().ScreenArea();
    const auto wardrobe = engine::Physics::Get().Raycast({{6.9F, 60, 8.8F}, -engine::kUp}, 120, Layers::kSurface);
    ASSERT_TRUE(wardrobe);
    Plant& plant = play.PlacePlant(wardrobe->point, Assets::PlantOf(PlantName::Aglaonema));
    play.host.Wait(0.5F);
    const auto meets = [](const engine::Area& a, const engine::Area& b) { return !a.Within(b).IsEmpty(); };
    const engine::View view = engine::Camera::Main->GetView();
    ASSERT_TRUE(meets(atTheTop, BodyOnScreen(plant, view))) << "the plant stands under where the hint starts";
    const engine::Area hintNow = hint.Get<engine::Rect>().ScreenArea();
    EXPECT_FALSE(meets(hintNow, BodyOnScreen(plant, view)));
    const std::vector<Ref<Entity>> asked = AllServices::Single<ITaskService>()->GetCurrentTask()->ThingsAskedFor();
    EXPECT_EQ(
        std::ranges::count(asked, std::string("SuvanisStuff"), [](const Ref<Entity>& thing) { return thing->name; }),
        5);
    for (const Ref<Entity>& thing : asked)
        EXPECT_FALSE(meets(hintNow, BodyOnScreen(*thing, view, Vec3(0)))) << thing->name << " is covered";
    play.host.input.Press(engine::Key::I);
    play.host.Wait(0.5F);
    const auto& badge = *plant.entity().FindInChildren<SinglePlantInfoUI>();
    ASSERT_TRUE(badge.IsShowing());
    EXPECT_FALSE(meets(hint.Get<engine::Rect>().ScreenArea(), badge.OnScreen(view)));

    play.host.input.Press(engine::Key::I);
    RoomPlay::TakePlant(Assets::PlantOf(PlantName::Cactus));
    for (int frame = 0; frame < 30; ++frame) {
        play.host.Step();
        const std::optional<engine::Area> needs = PlantNeeds::Instance->ShownArea();
        ASSERT_TRUE(needs) << "no needs panel for the plant taken";
        ASSERT_FALSE(meets(hint.Get<engine::Rect>().ScreenArea(), *needs))
            << "the hint covers the needs panel " << frame << " frames after the plant is taken";
    }
}

// While a plant is carried round the second room, the two floors hint stays where it stood as the plant was taken, over
// the window seat, on the wardrobe under the hint and back in the middle, fading where the plant goes under it, rather
// than going down over the room; and where the room has been moved along so that the needs card would stand best at the
// top, the needs card goes where it covers less than the hint would cover wherever else it went.
TEST(Tutorial, TheHintStaysWhereItStoodWhileAPlantIsCarried)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the room moved along" : "the room as it opens");
        TwoFloorsHint room;
        RoomPlay& play = room.play;
        const Entity& hint = room.hint;
        ASSERT_TRUE(hint.IsActive());
        const engine::Area opened = hint.Get<engine::Rect>().ScreenArea();
        if (moved) {
            play.host.input.Hold(engine::Key::D);
            play.host.Wait(0.4F);
            play.host.input.Release(engine::Key::D);
            play.host.Wait(1);
        }
        RoomPlay::TakePlant(Assets::PlantOf(PlantName::Coleus));
        play.host.Wait(1);
        const engine::Area taken = hint.Get<engine::Rect>().ScreenArea();
        EXPECT_EQ(taken.min, opened.min);
        const engine::Area needs = PlantNeeds::Instance->panel->Get<engine::Rect>().ScreenArea();
        // Down onto whatever stands highest: the window seat, the wardrobe under the hint, and the middle.
        for (const Vec2& spot : {Vec2(-0.5F, 9.1F), Vec2(6.9F, 8.8F), Vec2(1, 1)}) {
            const auto top =
                engine::Physics::Get().Raycast({{spot.x, 60, spot.y}, -engine::kUp}, 120, Layers::kSurface);
            ASSERT_TRUE(top);
            ASSERT_TRUE(play.player.CarryTo(top->point)) << spot.x << ", " << spot.y;
            play.host.Wait(1);
            const engine::Area now = hint.Get<engine::Rect>().ScreenArea();
            EXPECT_EQ(now.min, taken.min) << spot.x << ", " << spot.y;
            EXPECT_EQ(now.max, taken.max) << spot.x << ", " << spot.y;
            EXPECT_TRUE(now.Within(needs).IsEmpty()) << "over the needs card by " << spot.x << ", " << spot.y;
        }
    }
}

TEST(ControlTips, ShowingThePlantsScoresDoesNotMakeAnItemAPlant)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = Levels::Scene(1)});
    play.host.input.Press(engine::Key::I);
    ASSERT_TRUE(play.player.PickUp(Named("DirtyDish")));
    play.host.Wait(0.1F);
    EXPECT_TRUE(play.host.Root().FindInChildren<ControlsTipsUI>()->itemTips->IsActive());
}

TEST(ControlTips, NoneShowsWhileTheInterfaceHasNotYetBeenShown)
{
    // A saved game opens on the title, with the room's interface put away until the title goes.
    PlayerProgress progress = support::QuietProgress();
    progress.currentLevel = Levels::Scene(3);
    support::GameHost host({.progress = progress});
    ASSERT_TRUE(MainMenuUI::Instance->entity().IsActive());
    const ControlsTipsUI& tips = *host.Root().FindInChildren<ControlsTipsUI>(engine::Search::IncludeInactive);
    for (const Ref<Entity>& group :
         {tips.cameraTips, tips.plantTips, tips.lampHumidifierTips, tips.itemTips, tips.plantFollowingTips,
          tips.lampHumidifierFollowingTips, tips.itemFollowingTips, tips.turningTips})
        EXPECT_FALSE(group->IsActiveSelf()) << group->name;
}

TEST(ControlTips, KeepEachControlWithWhatItDoesOnOneLineInEveryLanguage)
{
    for (const bool creative : {false, true}) {
        support::GameHost host({.scene = creative ? Levels::CreativeScene(1) : Levels::Scene(1)});
        const ControlsTipsUI& tips = *host.Root().FindInChildren<ControlsTipsUI>(engine::Search::IncludeInactive);
        for (int language = 0; language < std::ssize(kLanguages); ++language) {
            SettingsUI::Instance->ChangeLanguage(language);
            for (const Ref<Entity>& group :
                 {tips.cameraTips, tips.plantTips, tips.lampHumidifierTips, tips.itemTips, tips.plantFollowingTips,
                  tips.lampHumidifierFollowingTips, tips.itemFollowingTips, tips.turningTips}) {
                auto& label = *group->FindInChildren<engine::Label>(engine::Search::IncludeInactive);
                EXPECT_LE(label.PreferredWidth(), label.entity().Get<engine::Rect>().maxSize.x)
                    << kLanguages[language].tag << ": " << label.text;
            }
        }
    }
}

TEST(ControlTips, GiveWayWhileAWindowOrAConversationLiesOverTheRoom)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    const Entity& tips = *host.Root().FindInChildren<ControlsTipsUI>()->cameraTips;
    const auto click = [](const char* button) {
        return [button] { Named(button).Get<engine::Button>().OnClick.Raise(); };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> windows{
        {"Journal", click("JournalButton")},
        {"Help", click("HelpButton")},
        {"Cards", [&host] { host.input.Press(engine::Key::N); }},
        {"Summary", [] { NextLevelButtonUI::Instance->ForcedNextLevel(); }},
    };
    host.input.MoveMouse({900, 600});
    for (const auto& [name, open] : windows) {
        open();
        host.Wait(1);
        EXPECT_FALSE(tips.IsActive()) << name;
        host.input.Press(engine::Key::Escape);
        host.Wait(1);
        EXPECT_TRUE(tips.IsActive()) << name;
    }

    host.Progress().DialogsStart[Levels::DialogueKey(host.SceneName(), 0)] = true;
    DialogueManager::Instance->ShowStartingDialogue();
    host.Wait(1);
    EXPECT_FALSE(tips.IsActive());
    while (DialogueManager::Instance->isActive)
        DialogueManager::Instance->NextDialogue();
    host.Wait(1);
    EXPECT_TRUE(tips.IsActive());
}

using Tips = Ref<Entity> ControlsTipsUI::*;

void BuildPlayRoomWithTips(Entity& root, bool creative)
{
    support::BuildPlayRoom(root);
    BuildControlTips(engine::Widget(*root.FindDescendant("Hud")), creative);
}

/// Picks the thing up, and checks that the tips shown claim nothing of the secondary press that it does not do.
void ExpectTipsToHold(RoomPlay& play, const std::string& name, Tips expected)
{
    const ControlsTipsUI& tips = *play.host.Root().FindInChildren<ControlsTipsUI>();
    const Ref<Entity> thing = Named(name);
    ASSERT_TRUE(play.player.PickUp(*thing)) << name;
    play.host.Wait(0.1F);
    EXPECT_TRUE((tips.*expected)->IsActive()) << name;
    const bool wasWorking = thing->Get<IMovable>().isWorking;
    play.player.pointer.PressSecondary();
    if (play.host.Progress().CreativeMode && expected == &ControlsTipsUI::itemTips) {
        EXPECT_FALSE(thing || play.Hand().isMoving) << name << " is not put away";
        return;
    }
    if (expected == &ControlsTipsUI::lampHumidifierTips) {
        EXPECT_NE(thing->Get<IMovable>().isWorking, wasWorking) << name << " is not switched";
    }
    ASSERT_TRUE(play.player.SetDown()) << name;
}

TEST(ControlTips, FollowWhatThePickUpAnnouncesWhereTheyTellTheTruth)
{
    RoomPlay story(engine::PointerDevice::Mouse,
                   {.scene = "Level_1_New", .room = [](Entity& root) { BuildPlayRoomWithTips(root, false); }});
    // A plant set down just before leaves nothing of itself in the humidifier's tips.
    RoomPlay::TakePlant();
    story.host.Wait(0.2F);
    EXPECT_TRUE(story.host.Root().FindInChildren<ControlsTipsUI>()->plantTips->IsActive());
    ASSERT_TRUE(story.player.CarryTo({0, 0, 2}));
    ASSERT_TRUE(story.player.SetDown());
    // The candle announces no kind, so it has the items' tips though a secondary press lights it. The bucket is a
    // humidifier that nothing switches.
    for (const auto& [name, tips] : {std::pair("Humidifier", &ControlsTipsUI::lampHumidifierTips),
                                     {"Vase", &ControlsTipsUI::itemTips},
                                     {"Bucket", &ControlsTipsUI::itemTips},
                                     {"Candle", &ControlsTipsUI::itemTips},
                                     {"Lamp", &ControlsTipsUI::lampHumidifierTips}})
        ExpectTipsToHold(story, name, tips);
}

TEST(ControlTips, WhileTheThingFollowsOrTurnsTheySayWhatTheNextClickDoes)
{
    RoomPlay play(engine::PointerDevice::Mouse,
                  {.scene = "Level_1_New", .room = [](Entity& root) { BuildPlayRoomWithTips(root, false); }});
    const ControlsTipsUI& tips = *play.host.Root().FindInChildren<ControlsTipsUI>();
    const auto centreOf = [](const Ref<Entity>& handle) { return handle->Get<engine::Rect>().ScreenCenter(); };
    const auto shows = [&](Tips group) {
        play.host.Wait(0.1F);
        return (tips.*group)->IsActive();
    };
    for (const auto& [name, still, following] :
         {std::tuple("Vase", &ControlsTipsUI::itemTips, &ControlsTipsUI::itemFollowingTips),
          {"Lamp", &ControlsTipsUI::lampHumidifierTips, &ControlsTipsUI::lampHumidifierFollowingTips}}) {
        ASSERT_TRUE(play.player.PickUp(Named(name)));
        EXPECT_TRUE(shows(still)) << name;
        // Turn, clicked rather than dragged, turns with the pointer until the next click, which sets the thing down.
        play.player.pointer.ClickAt(centreOf(play.Hand().control->rotate));
        EXPECT_TRUE(shows(&ControlsTipsUI::turningTips)) << name;
        play.player.pointer.ClickAt(engine::Devices::Get().PointerPosition() + Vec2(30, 0));
        EXPECT_FALSE(play.Hand().isMoving) << name;
        ASSERT_TRUE(play.player.PickUp(Named(name)));
        EXPECT_TRUE(shows(still)) << name;
        // Dragged by Move, it goes on following once the button is up, and then a click sets it down.
        const Vec2 grip = centreOf(play.Hand().control->move);
        play.player.pointer.Down(grip);
        play.player.pointer.MoveTo(grip + Vec2(40, 0));
        play.player.pointer.Up();
        EXPECT_TRUE(shows(following)) << name;
        ASSERT_TRUE(play.Hand().isMoving);
        play.player.pointer.ClickAt(engine::Devices::Get().PointerPosition());
        EXPECT_FALSE(play.Hand().isMoving) << name << " was not set down";
        EXPECT_TRUE(shows(&ControlsTipsUI::cameraTips));
    }
}

TEST(ControlTips, InCreativeModeSayThatTheSecondaryPressPutsAllButLampsAway)
{
    const std::string scene = "Level_1_CreativeMode";
    PlayerProgress progress = support::QuietProgress();
    progress.CreativeModeProgresses[scene].movableItems = {
        {.worldPositionX = -3, .ItemGUID = "Vase"},
        {.worldPositionX = 0, .isWorkingItem = true, .ItemGUID = "Lamp"},
        {.worldPositionX = 3, .isWorkingItem = true, .ItemGUID = "Humidifier"}};
    RoomPlay creative(engine::PointerDevice::Mouse, {.scene = scene, .progress = progress, .room = [](Entity& root) {
                                                         BuildPlayRoomWithTips(root, true);
                                                     }});
    for (const auto& [name, tips] : {std::pair("Lamp", &ControlsTipsUI::lampHumidifierTips),
                                     {"Vase", &ControlsTipsUI::itemTips},
                                     {"Humidifier", &ControlsTipsUI::itemTips}})
        ExpectTipsToHold(creative, name, tips);
}

} // namespace

} // namespace game
