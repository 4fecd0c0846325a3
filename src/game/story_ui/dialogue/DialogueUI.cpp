/*
 * Runs the conversation box. The manager's start event shows it, SetDialogue fills one side and
 * starts a routine that reveals the line, and the finish event hides it again. Interact first
 * completes a line still being typed, and on a finished line without answers asks the manager for
 * the next; where there are answers, choosing one raises OnNextDialogue instead. The typing
 * handle, skipEnabled and the selected index carry the state between these steps.
 */
#include "game/story_ui/dialogue/DialogueUI.h"

#include "engine/input/Devices.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/widgets/ScaleWhenHover.h"

#include <utility>

namespace game {

namespace {

constexpr float kCharactersPerSecond = 20;
constexpr float kPopScale = 1.05F;
constexpr float kPopSeconds = 0.1F;
constexpr float kBackdropSeconds = 0.05F;

// Zeroes the scale at once so that the element stays unseen during the delay, then grows it to
// 1.05 and settles at 1, which takes 0.2 seconds after the wait.
engine::Tween PopIn(engine::Component& owner, Entity& element, float delay)
{
    element.SetLocalScale(0);
    return owner.Animate(element)
        .Wait(delay)
        .ScaleTo(kPopScale, kPopSeconds, engine::Ease::InOutSine)
        .ScaleTo(1, kPopSeconds, engine::Ease::InOutSine);
}

void SetSideShown(const DialogueUI::Side& side, bool shown)
{
    side.characterImage->entity().SetActive(shown);
    side.characterNameTransform->SetActive(shown);
    side.textBubble->SetActive(shown);
}

bool ContinuesACharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. An accented e is 0xC3
    // 0xA9: 0xA9 & 0xc0 is 0x80, so it is skipped, and the pair counts once.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

void DialogueUI::OnStart()
{
    DialogueManager::Instance->OnDialogueStart.Subscribe(this, &DialogueUI::Show);
    DialogueManager::Instance->OnDialogueFinish.Subscribe(this, &DialogueUI::FinishDialogue);
    InputManager::Instance->OnInteract.Subscribe(this, &DialogueUI::PassLine);
    for (const Ref<engine::Button>& answer : answerButtons)
        answer->OnClick.Subscribe(this, &DialogueUI::ChooseAnswer);
    auto& actions = playerInputActions.Dialogs;
    actions.AnswerUp.OnPerformed.Subscribe(this, &DialogueUI::SwitchAnswer);
    actions.AnswerDown.OnPerformed.Subscribe(this, &DialogueUI::SwitchAnswer);
    actions.ConfirmChoice.OnPerformed.Subscribe(this, [this] {
        engine::Devices::Get().UseUpPress();
        ChooseAnswer();
    });
    Clear();
    entity().SetActive(false);
}

void DialogueUI::OnEnable()
{
    playerInputActions.Dialogs.Enable();
}

void DialogueUI::OnDisable()
{
    playerInputActions.Dialogs.Disable();
}

void DialogueUI::SetDialogue(const std::string& characterName, const engine::Sprite& characterSprite, bool onRight,
                             const std::string& text, const std::string& answer_1_string,
                             const std::string& answer_2_string)
{
    SetSideShown(left, !onRight);
    SetSideShown(right, onRight);
    const Side& speaker = onRight ? right : left;
    speaker.characterImage->sprite = characterSprite;
    speaker.characterName->text = characterName;

    dialogueText->text = text;
    // The previous line's routine must end first, or two routines would advance the same label's
    // visibleCharacters.
    typing.Stop();
    typing = StartRoutine(Type(text));
    ShowAnswers({answer_1_string, answer_2_string});
}

void DialogueUI::Show()
{
    entity().SetActive(true);
    darkBG->GetOrAdd<engine::Opacity>().alpha = 0;
    Animate(*darkBG).FadeTo(1, kBackdropSeconds);
    PopIn(*this, *scalePivotTransform, kBackdropSeconds);
}

void DialogueUI::Clear() const
{
    for (const Ref<engine::Button>& answer : answerButtons)
        answer->entity().SetActive(false);
}

void DialogueUI::FinishDialogue() const
{
    // The main menu's gamepad actions are ignored while gamePause is set, so the end of a
    // conversation has to release it.
    InputManager::Instance->gamePause = false;
    entity().SetActive(false);
    Clear();
}

void DialogueUI::ShowAnswers(const std::array<std::string, 2>& answers)
{
    for (std::size_t i = 0; i < answers.size(); ++i) {
        Entity& button = answerButtons[i]->entity();
        button.SetActive(!answers[i].empty());
        button.FindInChildren<engine::Label>()->text = answers[i];
        answerShowAnimation[i].Kill();
        // The first answer starts at once and the second after 1 * 2 * 0.1 = 0.2 seconds, just as
        // the first has settled.
        answerShowAnimation[i] = PopIn(*this, button, static_cast<float>(i) * 2 * kPopSeconds);
    }
    currentSelectedAnswerIndex = 0;
    // A single answer is enough to stop Interact from passing the line.
    skipEnabled = answers[0].empty() && answers[1].empty();
    skipTextTransform->SetActive(skipEnabled);
}

// Takes the text by value because the routine outlives the call: the coroutine keeps its own copy
// across the waits, where a reference could dangle.
engine::Routine DialogueUI::Type(std::string text)
{
    dialogueText->visibleCharacters = 0;
    bool soundArmed = false;
    for (const char byte : text) {
        if (ContinuesACharacter(byte))
            continue;
        ++dialogueText->visibleCharacters;
        // The exchange runs only for characters other than spaces, so the first one arms the sound
        // silently and later ones play it: "Hi you" sounds four times, for i, y, o and u.
        if (byte != ' ' && std::exchange(soundArmed, true))
            SoundManager::Instance->OnTyping();
        co_await engine::Seconds(1 / kCharactersPerSecond);
    }
}

void DialogueUI::PassLine()
{
    if (!DialogueManager::Instance->isActive)
        return;
    if (typing.IsRunning()) {
        typing.Stop();
        // The stopped routine leaves the count part-way, so the rest of the line has to be
        // revealed here.
        dialogueText->visibleCharacters = engine::Label::kAllCharacters;
    } else if (skipEnabled) {
        // The last line's press must not go on to whatever the box was covering.
        engine::Devices::Get().UseUpPress();
        SoundManager::Instance->OnButtonClick();
        DialogueManager::Instance->NextDialogue();
    }
}

void DialogueUI::ChooseAnswer()
{
    SoundManager::Instance->OnButtonClick();
    // Cleared before the event, because a handler that sets the next line would otherwise have its
    // new answers hidden.
    Clear();
    OnNextDialogue.Raise();
}

void DialogueUI::SwitchAnswer()
{
    answerButtons[currentSelectedAnswerIndex]->entity().Get<ScaleWhenHover>().DeactivateButton();
    // Swaps 0 and 1, which is why up and down can share this handler.
    currentSelectedAnswerIndex = 1 - currentSelectedAnswerIndex;
    answerButtons[currentSelectedAnswerIndex]->entity().Get<ScaleWhenHover>().ActivateButton();
}

} // namespace game
