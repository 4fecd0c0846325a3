/*
 * Plays the conversations of a room line by line through DialogueUI. Two indices, of the entry and
 * of the line in it, mark the place: Begin sets them, NextDialogue moves them on, and ShowLine
 * reads them. Saved flags per scene and ID tell which conversations are still owed, and taking one
 * clears its flag. A change of the total score can raise the offer of the mid-level conversation.
 */
#include "game/story_ui/dialogue/DialogueManager.h"

#include "engine/scene/Scene.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/story_ui/dialogue/DialogueUI.h"
#include "game/story_ui/menu/MainMenuUI.h"

#include <algorithm>

namespace game {

namespace {

std::string FlagKey(int ID)
{
    return Levels::DialogueKey(engine::Scene::Get().Name(), ID);
}

std::string TextOf(const std::string& key)
{
    return key.empty() ? key : LocalizationManager::Localize(key);
}

} // namespace

void DialogueManager::OnCreate()
{
    Instance = this;
}

void DialogueManager::OnStart()
{
    DialogueUI::Instance->OnNextDialogue.Subscribe(this, &DialogueManager::NextDialogue);
    TotalScoreCalculator::Instance->OnTotalScoreChanged.Subscribe(this, &DialogueManager::OfferAtHalfTheGoal);
    isDialogueWithIDOneFinished = !IsOwed(Dialogue::kMidLevel);
}

void DialogueManager::ShowStartingDialogue()
{
    // The flag is spent even where the room has no opening conversation, and the tutorial does not
    // depend on one either.
    if (!TakeOwed(Dialogue::kOpening))
        return;
    if (engine::Scene::Get().Name() == Levels::Scene(0))
        StartTutorial.Raise();
    if (!IsThereDialogueWithID(Dialogue::kOpening))
        return;
    InputManager::Instance->gamePause = true;
    Begin(FirstWithID(Dialogue::kOpening));
    MainMenuUI::Instance->InnerWindowOpen = false;
    MainMenuUI::Instance->Hide();
}

void DialogueManager::ShowNextDialogueWithID(int ID)
{
    // The order matters: the index from FirstWithID is valid only once IsThereDialogueWithID has
    // agreed.
    if (!TakeOwed(ID) || !IsThereDialogueWithID(ID) || dialogues[FirstWithID(ID)].isFinished)
        return;
    InputManager::Instance->gamePause = true;
    Begin(FirstWithID(ID));
}

void DialogueManager::ShowDialogueWithCharacter(const CharacterSO& characterSO)
{
    // Speakers are compared by address. Play starts at the entry found, even in the middle of a
    // run: if A and then B speak under ID 1, asking for B skips A's lines.
    const auto found = std::ranges::find_if(dialogues, [&characterSO](const Dialogue& dialogue) {
        return dialogue.characterSO == &characterSO && dialogue.ID != Dialogue::kOpening;
    });
    if (found != dialogues.end())
        Begin(found - dialogues.begin());
}

void DialogueManager::NextDialogue()
{
    if (!isActive)
        return;
    Dialogue& current = dialogues[currentDialogueIndex];
    // An entry of two lines goes from 0 to 1 here; at 2 it is used up, and the next entry follows
    // if it has the same ID.
    if (current.TryGetDialoguePart(++currentDialoguePartIndex)) {
        ShowLine();
    } else if (++currentDialogueIndex < dialogues.size() && dialogues[currentDialogueIndex].ID == current.ID) {
        currentDialoguePartIndex = 0;
        ShowLine();
    } else {
        // currentDialogueIndex already points past the run, so its last entry is reached through
        // the reference taken above.
        current.isFinished = true;
        OnDialogueFinish.Raise();
        isActive = false;
        if (current.ID == Dialogue::kClosing)
            OnLastDialogueFinish.Raise();
    }
}

std::size_t DialogueManager::FirstWithID(int ID) const
{
    return std::ranges::find(dialogues, ID, &Dialogue::ID) - dialogues.begin();
}

bool DialogueManager::IsOwed(int ID) const
{
    return CurrentProgress().DialogsStart.ValueOr(FlagKey(ID), false);
}

bool DialogueManager::TakeOwed(int ID)
{
    if (!IsOwed(ID))
        return false;
    CurrentProgress().DialogsStart[FlagKey(ID)] = false;
    return true;
}

void DialogueManager::OfferAtHalfTheGoal()
{
    // Dividing by 2.0 keeps the fraction: for a goal of 15, a score of 7 is too low and 8 is
    // enough.
    if (isDialogueWithIDOneFinished || !IsThereDialogueWithID(Dialogue::kMidLevel) ||
        TotalScoreCalculator::Instance->totalScore < CollectionManager::Instance->GetScoreMax() / 2.0)
        return;
    // The saved flag stays set until the conversation is shown, so an offer not taken up can come
    // again when the room is next started.
    OnDialogueLeft.Raise({IsItPhoneCallWithID(Dialogue::kMidLevel)});
    isDialogueWithIDOneFinished = true;
}

void DialogueManager::Begin(std::size_t index)
{
    currentDialogueIndex = index;
    currentDialoguePartIndex = 0;
    OnDialogueStart.Raise();
    isActive = true;
    ShowLine();
}

void DialogueManager::ShowLine() const
{
    // Translated as it is shown, so a change of language reaches every line to come.
    const Dialogue& dialogue = dialogues[currentDialogueIndex];
    const DialoguePart& line = dialogue.dialogueParts[currentDialoguePartIndex];
    DialogueUI::Instance->SetDialogue(TextOf(dialogue.characterSO->localizationKey),
                                      dialogue.characterSO->PortraitFor(line.emotionType), dialogue.onRight,
                                      TextOf(line.textLocalizationKey), TextOf(line.answer_1LocalizationKey),
                                      TextOf(line.answer_2LocalizationKey));
}

} // namespace game
