#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/dialogue/DialogueUI.h"
#include "support/GameHost.h"

#include <gmock/gmock.h>

namespace game {

namespace {

TEST(Dialogue, TypingTakesAsLongForALetterOfAnyScriptAndAPressShowsTheRest)
{
    support::GameHost host({.scene = Levels::Scene(1)});
    host.Progress().DialogsStart[Levels::DialogueKey(host.SceneName(), 0)] = true;
    DialogueManager::Instance->ShowStartingDialogue();
    EXPECT_TRUE(InputManager::Instance->gamePause);

    DialogueUI& box = *DialogueUI::Instance;
    const auto framesToType = [&](const std::string& line) {
        box.SetDialogue("", {}, false, line, "", "");
        int frames = 0;
        host.WaitUntil([&] { return ++frames > 1 && box.dialogueText->text == line; });
        return frames;
    };
    EXPECT_EQ(framesToType("abcdefghij"), framesToType("あいうえおかきくけこ"));

    const std::string longLine(300, 'a');
    box.SetDialogue("", {}, false, longLine, "", "");
    host.Wait(1);
    host.input.Press(engine::Key::Space);
    EXPECT_EQ(box.dialogueText->text, longLine);
}

} // namespace

} // namespace game
