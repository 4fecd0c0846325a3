/*
 * Starts the game at a chosen point, drives it with clicks, key presses and raised events, lets
 * time pass, and then checks what the talk box, the opening story and the waiting prompt show.
 * Each host is built before anything is reached through an Instance or the host's root, and the
 * story test builds a new one for each of its two starts, so no state passes from one to the
 * other.
 */
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/sound/Ambience.h"
#include "game/story_ui/dialogue/CutsceneUI.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/dialogue/DialogueUI.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>

namespace game {

namespace {

constexpr int kLetters = 100;

TEST(Dialogue, TypingTakesAsLongForALetterOfAnyScript)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    host.Progress().DialogsStart[Levels::DialogueKey(host.SceneName(), 0)] = true;
    DialogueManager::Instance->ShowStartingDialogue();
    EXPECT_TRUE(InputManager::Instance->gamePause);

    DialogueUI& box = *DialogueUI::Instance;
    // Gives the number of letters that show after one wait, out of a line of kLetters copies. The
    // letter comes as a string because "あ" takes three bytes in UTF-8: its line has 300 bytes but
    // still 100 letters, so typing paced or counted by bytes would give another number than the
    // Latin line.
    const auto shownAfterAMoment = [&](const std::string& letter) {
        std::string line;
        for (int i = 0; i < kLetters; ++i)
            line += letter;
        box.SetDialogue("", {}, false, line, "", "");
        host.Wait(1);
        return box.dialogueText->visibleCharacters;
    };
    const auto latin = shownAfterAMoment("a");
    // The wait has to end in mid-line. If both lines were complete, or neither well begun, equal
    // counts would say nothing about the pace.
    EXPECT_THAT(latin, testing::AllOf(testing::Gt(5), testing::Lt(kLetters)));
    EXPECT_EQ(shownAfterAMoment("あ"), latin);

    // Ten letters are typed well within the moment, so that the next press passes the line instead of completing it.
    box.SetDialogue("", {}, false, "あいうえおかきくけこ", "", "");
    host.Wait(1);
    host.input.Click({100, 700});
    EXPECT_NE(box.dialogueText->text, "あいうえおかきくけこ");
}

TEST(OpeningStory, HoldsTheRoomsAmbienceSilentOnlyWhileItShowsFromTheStart)
{
    for (const bool firstLaunch : {false, true}) {
        PlayerProgress progress = support::QuietProgress();
        progress.ShowCurtain = true;
        progress.IsFirstLaunch = firstLaunch;
        progress.currentLevel = Levels::Scene(0);
        // Without a scene the host starts as a player does, with the menu open.
        support::GameHost host({.scene = firstLaunch ? "" : Levels::Scene(0), .progress = progress});
        host.WaitForCurtain();
        // Inactive entities are searched too, because on the first launch the story is not up yet
        // behind the menu.
        const CutsceneUI& story = *host.Root().FindInChildren<CutsceneUI>(engine::Search::IncludeInactive);
        ASSERT_FALSE(story.ambient.empty());
        const Ambience& ambience = *story.ambient.front();
        // On the first launch the menu comes first, and brings the story up over a room whose ambience plays.
        if (firstLaunch)
            host.input.Press(engine::Key::PadEast);
        host.Wait(0.5F);
        ASSERT_TRUE(story.entity().IsActive());
        // A later start goes straight to the story, which holds the volume at 0. On the first
        // launch the menu has let the ambience play already, so the story must leave it at full
        // volume.
        EXPECT_EQ(ambience.volume, firstLaunch ? Ambience::kVolume : 0) << firstLaunch;
        // The first page is up before the loop, so with three pages two clicks turn them and the
        // third closes the story.
        for (std::size_t page = 0; page < story.cutscenePartsList.size(); ++page) {
            host.input.Click({960, 540});
            host.Wait(0.5F);
        }
        EXPECT_FALSE(story.entity().IsActive()) << firstLaunch;
        EXPECT_EQ(ambience.volume, Ambience::kVolume) << firstLaunch;
        EXPECT_TRUE(ambience.entity().IsActive()) << firstLaunch;
        // One start in all shows that the silence was a matter of volume; an ambience stopped and
        // played anew would count 2.
        EXPECT_EQ(host.sounds.Count(ambience.entity().name), 1) << "the ambience began again";
    }
}

TEST(Dialogue, AWaitingPromptGivesWayToAWindowAndComesBackAfter)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    DialogueManager::Instance->OnDialogueLeft.Raise({.isPhone = true});
    host.Wait(1);
    const Entity& prompt = *host.Root().FindDescendant("DialoguePrompt");
    // Taken once, while the prompt is in place, so that the same point is tested with each window
    // open and after it has closed.
    const Vec2 middle = prompt.Get<engine::Rect>().ScreenArea().Center();
    ASSERT_EQ(engine::Interface::Get().HitAt(middle), &prompt);
    for (const char* opener : {"JournalButton", "HelpButton"}) {
        host.Root().FindDescendant(opener)->Get<engine::Button>().OnClick.Raise();
        host.Wait(1);
        EXPECT_NE(engine::Interface::Get().HitAt(middle), &prompt) << opener;
        // An invisible prompt could still catch the pointer, and a covered one could still be
        // drawn, so the hit and the opacity are checked apart.
        EXPECT_EQ(prompt.Get<engine::Opacity>().alpha, 0) << opener;
        host.input.Press(engine::Key::Escape);
        host.Wait(1);
        EXPECT_EQ(prompt.Get<engine::Opacity>().alpha, 1) << opener;
        EXPECT_EQ(engine::Interface::Get().HitAt(middle), &prompt) << opener;
    }
}

} // namespace

} // namespace game
