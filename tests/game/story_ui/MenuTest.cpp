/*
 * Plays the menu and the windows of a room by mouse, keyboard and gamepad, and checks what is then
 * shown, saved or opened. One fixture holds the running game and a simulated player, and the
 * fixtures derived from it choose the start: a story room, a creative one or a first launch.
 * Escape closes the topmost window or, with none open, opens or shuts the menu, so each step
 * depends on what the steps before it left open.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "game/creative/PlantCategoryItem.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/room/RoomFixture.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/SettingsUI.h"
#include "game/story_ui/widgets/OpenHyperlinks.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"

#include <gmock/gmock.h>

namespace game {

namespace {

using engine::Key;
using support::Named;

class Menu : public testing::Test {
protected:
    explicit Menu(support::GameOptions options = {.scene = Levels::Scene(1)}) : host(std::move(options)) {}

    // A failed ASSERT returns from this helper alone and the calling test goes on, so the target's
    // name in the message tells which click missed.
    void Click(const Entity& target)
    {
        ASSERT_TRUE(player.Click(target)) << target.name;
        host.Wait(1);
    }

    void Escape()
    {
        host.input.Press(Key::Escape);
        host.Wait(1);
    }

    /// Opens each window and drawer of the room in turn and closes it with one Escape, which must leave the menu shut.
    void EscapeClosesEachWindowAlone()
    {
        enum class In { AnyRoom, StoryRoom, CreativeRoom };
        struct Window {
            const char* name;
            std::function<void()> open;
            In in = In::AnyRoom;
        };
        // The button is looked up when the entry is run, not when the table is built, so one that
        // belongs to the other kind of room is never sought.
        const auto clickOn = [this](const char* button) { return [this, button] { Click(Named(button)); }; };
        // Each name is the entity that must be active between opening and Escape. EndOfGame is
        // raised through the component on Summary, which the entry before it has opened and closed
        // by then.
        const std::vector<Window> windows{
            {"Journal", clickOn("JournalButton")},
            {"Help.Title", clickOn("HelpButton")},
            {"PlantChoice", [this] { host.input.Press(Key::N); }, In::StoryRoom},
            {"Summary", [] { NextLevelButtonUI::Instance->ForcedNextLevel(); }, In::StoryRoom},
            {"EndOfGame", [] { Named("Summary").Get<NextLevelWindowUI>().GameFinished(); }, In::StoryRoom},
            {"Menu.Creative", clickOn("CreativeHelpButton"), In::CreativeRoom},
            {"ConfirmReset", clickOn("ClearRoom"), In::CreativeRoom},
            {"SeatingPanel", clickOn("Seating"), In::CreativeRoom},
            // The first plant's looks.
            {"Skins",
             [this] {
                 const PlantCategoryItem* plant = host.Root().FindInChildren<PlantCategoryItem>();
                 ASSERT_TRUE(plant);
                 Click(plant->entity());
             },
             In::CreativeRoom},
        };
        const In here = Levels::IsCreative(host.SceneName()) ? In::CreativeRoom : In::StoryRoom;
        for (const auto& [name, open, in] : windows) {
            if (in != In::AnyRoom && in != here)
                continue;
            // Every entry starts with the pointer at the same spot, not over the button that the
            // entry before it clicked.
            host.input.MoveMouse({900, 600});
            open();
            host.Wait(2);
            ASSERT_TRUE(Named(name).IsActive()) << name;
            Escape();
            // The Escape may be used only once: if it closed the window and reached the menu as
            // well, IsMenuShown would be true here. The pause must have ended with the window.
            EXPECT_FALSE(Named(name).IsActive() || IsMenuShown() || InputManager::Instance->gamePause) << name;
            EXPECT_TRUE(Named("GameMenu").IsActive()) << name;
        }
    }

    static bool IsMenuShown() { return MainMenuUI::Instance->entity().IsActive(); }

    // Runs while the host still exists, so errors left in its log fail a test whose own checks
    // have all passed.
    void TearDown() override { EXPECT_THAT(host.log.errors, testing::IsEmpty()); }

    // Must stay above the player, which is built from it: members are constructed in the order of
    // their declaration.
    support::GameHost host;
    support::SimulatedPlayer player{host, engine::PointerDevice::Mouse};
};

TEST_F(Menu, ASavedMuteStaysAndUnmutingReturnsToTheSlider)
{
    Escape();
    Click(Named("Menu.Settings"));
    // The click lands near the middle of the slider and so picks about 0.5, which cannot be
    // mistaken later for silence or for full volume.
    Click(SettingsUI::Instance->soundSlider->entity());
    const float chosen = SoundManager::Instance->volume;
    ASSERT_NEAR(chosen, 0.5F, 0.1F);
    Click(SettingsUI::Instance->soundButton->entity());

    host.QuitAndRestart();
    EXPECT_EQ(SoundManager::Instance->volume, 0);
    // Escape would shut a menu that the restart has already opened, so it is pressed only when
    // none is shown.
    if (!IsMenuShown())
        Escape();
    Click(Named("Menu.Settings"));
    Click(SettingsUI::Instance->soundButton->entity());
    EXPECT_FLOAT_EQ(SoundManager::Instance->volume, chosen);
}

TEST_F(Menu, SettingsOutliveARestartOfTheRoomAndANewGame)
{
    for (const auto& [button, confirmation] :
         {std::pair("Menu.Restart", "Confirm.Restart"), {"Menu.NewGame", "Confirm.NewGame"}}) {
        Escape();
        Click(Named("Menu.Settings"));
        // Always the opposite of the present value, so that falling back to a fixed default cannot
        // pass both rounds: if the first expects true, the second expects false.
        const bool muted = !host.Progress().MuteMusic;
        Click(SettingsUI::Instance->musicButton->entity());
        // Closes the settings alone; the menu stays up for the next click.
        Escape();
        Click(Named(button));
        Click(*Named(confirmation).FindDescendant("Yes"));
        host.WaitForCurtain();
        EXPECT_EQ(host.Saved().MuteMusic, muted) << button;
        // The restarted room begins with its conversation.
        host.Progress().DialogsStart = support::QuietProgress().DialogsStart;
        // After the first round the game is also quit and started again. The menu is then hidden,
        // so that the Escape that begins the second round opens it instead of closing it.
        if (button == std::string("Menu.Restart")) {
            host.QuitAndRestart();
            MainMenuUI::Instance->Hide();
        }
    }
}

/// A story room and a creative one, whose windows differ.
class MenuInEachKindOfRoom : public Menu, public testing::WithParamInterface<std::string> {
protected:
    // GetParam is static in GoogleTest and its value is set before the fixture is made, so it can
    // be read here although the base that offers it is constructed after Menu.
    MenuInEachKindOfRoom() : Menu({.scene = GetParam()}) {}
};

TEST_P(MenuInEachKindOfRoom, OneEscapeClosesTheTopmostWindowAndNothingElse)
{
    EscapeClosesEachWindowAlone();
    // All windows are shut by now, so this opens the menu. With the credits over it two layers are
    // up, and each takes an Escape of its own.
    Escape();
    Click(Named("Menu.Credits"));
    Escape();
    EXPECT_TRUE(IsMenuShown() && !Named("Credits").IsActive());
    Escape();
    EXPECT_FALSE(IsMenuShown());
}

class MenuInACreativeRoom : public Menu {
protected:
    MenuInACreativeRoom() : Menu({.scene = Levels::CreativeScene(1)}) {}
};

TEST_F(MenuInACreativeRoom, EscapeOverADrawerHiddenWithTheInterfaceOpensTheMenuAndHShowsTheDrawerAgain)
{
    host.input.MoveMouse({900, 600});
    Click(Named("Seating"));
    const Entity& drawer = Named("SeatingPanel");
    ASSERT_TRUE(drawer.IsActive());
    host.input.Press(Key::H);
    host.Wait(1);
    ASSERT_FALSE(drawer.IsActive());
    // The player sees no drawer, so Escape does what it does in a room without one.
    Escape();
    EXPECT_TRUE(IsMenuShown());
    Escape();
    EXPECT_FALSE(IsMenuShown());
    // The drawer was hidden, not closed, so H brings it back even after the menu has come and
    // gone. Only then does Escape close it, and without opening the menu.
    host.input.Press(Key::H);
    host.Wait(1);
    EXPECT_TRUE(drawer.IsActive());
    Escape();
    EXPECT_FALSE(drawer.IsActive() || IsMenuShown());
}

INSTANTIATE_TEST_SUITE_P(Rooms, MenuInEachKindOfRoom, testing::Values(Levels::Scene(1), Levels::CreativeScene(1)));

game::PlayerProgress FirstLaunch()
{
    game::PlayerProgress progress = support::QuietProgress();
    progress.IsFirstLaunch = true;
    progress.currentLevel = Levels::Scene(1);
    progress.StartAfresh();
    return progress;
}

/// The first launch's menu, left by the gamepad with East or with South on the greyed Continue.
class MenuOnTheFirstLaunch : public Menu, public testing::WithParamInterface<std::vector<Key>> {
protected:
    // With no scene named, the host begins at the menu, and the curtain has to be gone before a
    // test presses anything.
    MenuOnTheFirstLaunch() : Menu({.progress = FirstLaunch()}) { host.WaitForCurtain(); }
};

TEST_P(MenuOnTheFirstLaunch, EscapeIsDeafUntilTheMenuIsLeftAndThenClosesAWindowAlone)
{
    ASSERT_TRUE(IsMenuShown());
    // Must change nothing here, while the same key at the end of the test opens the menu again:
    // Escape is deaf only until the menu has been left once.
    Escape();
    ASSERT_TRUE(IsMenuShown());
    for (const Key key : GetParam())
        host.input.Press(key);
    host.Wait(1);
    ASSERT_FALSE(IsMenuShown());
    EscapeClosesEachWindowAlone();
    Escape();
    EXPECT_TRUE(IsMenuShown());
}

INSTANTIATE_TEST_SUITE_P(Leaving, MenuOnTheFirstLaunch,
                         testing::Values(std::vector{Key::PadEast}, std::vector{Key::PadUp, Key::PadSouth}));

TEST_F(Menu, TheGamepadWalksTheEntriesAndBacksOutOneStepAtATime)
{
    host.input.Press(Key::PadStart);
    // The credits lie two steps up from the entry that is selected when the menu opens.
    for (const Key key : {Key::PadUp, Key::PadUp, Key::PadSouth})
        host.input.Press(key);
    ASSERT_TRUE(Named("Credits").IsActive());
    host.input.Press(Key::PadStart);
    EXPECT_TRUE(IsMenuShown() && !Named("Credits").IsActive());
    host.input.Press(Key::PadEast);
    EXPECT_FALSE(IsMenuShown());
    // The same scene shows that no press on the way chose an entry that leads to another room.
    EXPECT_EQ(host.SceneName(), Levels::Scene(1));
}

TEST_F(Menu, APressInOneOfItsWindowsLeavesTheCarriedPlantAlone)
{
    RoomPlay::TakePlant();
    Escape();
    Click(Named("Menu.Settings"));
    // The plant was taken before the menu opened and is still in hand beneath the settings, so
    // isMoving holding afterwards shows that the room did not act on the press.
    host.input.Press(Key::MouseRight);
    EXPECT_TRUE(MovementSystem::Instance->isMoving);
}

TEST_F(Menu, OnlyWebLinksInTextAreOpened)
{
    const engine::Widget canvas = engine::Widget::ScreenCanvas(host.Root(), "Links", 99);
    for (const std::string address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://example.org/a"}) {
        // The link spans the whole text, so a click on any of its letters meets it.
        const engine::Widget text = canvas.AddText("<link=\"" + address + "\">MMMMMMMM</link>").BlocksPointer();
        text.Add<OpenHyperlinks>();
        host.Step();
        Click(text.entity());
        // Taken away before the next round, so that each click can meet only its own text.
        text.entity().Destroy();
    }
    // ElementsAre matches the whole list, so one entry after four clicks means that the other
    // three addresses opened nothing.
    EXPECT_THAT(host.platform.openedLinks, testing::ElementsAre("https://example.org/a"));
}

} // namespace

} // namespace game
