/*
 * Offers the mid-level conversation when DialogueManager reports one left, and starts it on the
 * click. Offer picks the phone or the dialogue icon and text, activates the entity and then calls
 * Arrive; the click asks the manager for the dialogue and calls Leave. A derived prompt therefore
 * changes only its entrance and exit.
 */
#include "game/story_ui/dialogue/DialoguePrompt.h"

#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/GameMenuUI.h"

namespace game {

void DialoguePrompt::OnStart()
{
    DialogueManager::Instance->OnDialogueLeft.Subscribe(
        this, [this](DialogueManager::OnDialogueLeftEventArgs e) { Offer(e.isPhone); });
    button->OnClick.Subscribe(this, &DialoguePrompt::ShowNextDialogue);
    // Hidden only after subscribing, so that the event can still bring the prompt up through
    // Offer.
    entity().SetActive(false);
}

void DialoguePrompt::OnUpdate()
{
    // Under a window it could not be answered, and would only crowd what the window shows.
    entity().GetOrAdd<engine::Opacity>().alpha = GameMenuUI::IsRoomCovered() ? 0 : 1;
}

void DialoguePrompt::ShowNextDialogue()
{
    DialogueManager::Instance->ShowNextDialogueWithID(Dialogue::kMidLevel);
    Leave();
}

void DialoguePrompt::Offer(bool isPhone)
{
    iconPhone->SetActive(isPhone);
    textPhone->SetActive(isPhone);
    iconDialogue->SetActive(!isPhone);
    textDialogue->SetActive(!isPhone);
    Animate(*iconScaleTransform).ScaleTo(1.2F, 0.6F, engine::Ease::InOutSine).Repeat(engine::Loop::BackAndForth);
    entity().SetActive(true);
    Arrive();
}

} // namespace game
