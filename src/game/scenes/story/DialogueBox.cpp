/*
 * Builds the box in which characters speak, and the prompt in the room's interface that leads to a
 * conversation. The box has a left and a right side, each with its own portrait, bubble and name
 * plate, while the spoken text, the hint to go on and the answers exist once and serve both. Texts
 * and portraits that depend on the conversation start empty, and DialogueUI is given references to
 * them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/dialogue/DialogueUI.h"
#include "game/story_ui/dialogue/NextDialogueButtonUI.h"
#include "game/story_ui/widgets/ScaleWhenHover.h"

namespace game {

namespace {

using namespace engine;

// The portraits, name plates and answers are placed from the corners of this box, so a change of
// size moves them too.
const Vec2 kBoxSize{1280, 230};

/// The portrait stands behind the bubble, and the name plate lies on its edge.
DialogueUI::Side AddSide(Widget box, Anchor corner, float inward, Tone plateColor)
{
    // `inward` is 1 on the left and -1 on the right, which mirrors the offsets: the plate lies 130
    // in from its corner on one side and -130 on the other.
    DialogueUI::Side side;
    // Added before the bubble, which therefore covers its foot: of the height of 576, 536 rise
    // above the box and 40 reach down behind it.
    side.characterImage = box.AddPicture({}, 468, 576).At(corner, inward * 20, 536);
    side.textBubble = box.AddPanel("window").Fill();
    // Half of the least height of 64 lies above the box's upper edge, hence the offset of 32.
    const Widget plate = box.AddPanel("pill")
                             .Tint(plateColor)
                             .At(corner, inward * 130, 32)
                             .Row(0, Align::Center)
                             .Padding(36, 10)
                             .MinSize(250, 64);
    side.characterNameTransform = plate;
    side.characterName = plate.AddText("", "light").FontSize(34).OneLine();
    return side;
}

} // namespace

void BuildDialogueBox(Widget canvas)
{
    const Widget root = canvas.AddGroup("Dialogue").Fill();
    auto& dialogue = root.Add<DialogueUI>();
    dialogue.darkBG = root.AddCard("dim").Fill();
    const Widget box = root.AddGroup("Box").Size(kBoxSize.x, kBoxSize.y).At(Anchor::Bottom, 0, 56);
    dialogue.scalePivotTransform = box;
    dialogue.left = AddSide(box, Anchor::TopLeft, 1, "leaf");
    dialogue.right = AddSide(box, Anchor::TopRight, -1, "terracotta");
    // Added after both sides, so that it lies over whichever bubble is behind it.
    dialogue.dialogueText = box.AddText("").FontSize(35).Fill({64, 44, 64, 44}).Aligned(TextAlign::Left);

    const Widget hint = box.AddRow(6).At(Anchor::BottomRight, -32, 16);
    hint.AddText(Tr("Dialogue.Continue"), "muted").FontSize(22);
    hint.AddIcon("chevron_right", 24).Tint("muted");
    dialogue.skipTextTransform = hint;

    // Only those on the right ask questions, so the answers have the left to themselves.
    const Widget answers = box.AddColumn(18, Align::End, Align::Start).At(Anchor::TopLeft, 48, 36).Pivot(0, 0);
    // The box makes one button for every place in answerButtons, without a caption, so the number
    // of answers it can offer is set by that list.
    for (Ref<Button>& answer : dialogue.answerButtons) {
        const Widget button = answers.AddButton("", "gold").Named("Answer").MaxWidth(700);
        button.Add<ScaleWhenHover>();
        answer = button;
        // ScaleWhenHover is there to scale the button, so the button's own swelling is turned off.
        // The reference must be set first, as this goes through it.
        answer->swells = false;
    }
}

void BuildDialoguePrompt(Widget hud)
{
    const Widget button = hud.AddCard("pill")
                              .Named("DialoguePrompt")
                              .Tint("gold")
                              .At(Anchor::BottomLeft, 32, 350)
                              .Row(14)
                              .Padding(28, 16)
                              .Clickable();
    auto& prompt = button.Add<NextDialogueButtonUI>();
    prompt.button = button;
    // Both icons share one group of their own size, so they take up a single place in the row, and
    // scaling the group scales either of them.
    const Widget icon = button.AddGroup("Icon").Size(48, 48);
    prompt.iconScaleTransform = icon;
    prompt.iconPhone = icon.AddIcon("phone", 48);
    prompt.iconDialogue = icon.AddIcon("chat", 48);
    prompt.textPhone = button.AddText(Tr("Dialogue.Call"), "strong").MaxWidth(320);
    prompt.textDialogue = button.AddText(Tr("Dialogue.Talk"), "strong").MaxWidth(320);
}

} // namespace game
