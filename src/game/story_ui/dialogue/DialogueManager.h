#pragma once

#include "game/foundation/EngineNames.h"
#include "game/story_ui/dialogue/Dialogue.h"

namespace game {

/// Starts a room's three conversations at their moments, each once, and hands their lines to the dialogue box.
class DialogueManager final : public engine::Component {
public:
    struct OnDialogueLeftEventArgs {
        bool isPhone;
    };

    static inline Ref<DialogueManager> Instance;

    explicit DialogueManager(std::vector<Dialogue> dialogues) : dialogues(std::move(dialogues)) {}

    /// The first room's opening conversation is beginning.
    Event<> StartTutorial;
    Event<> OnDialogueStart;
    Event<> OnDialogueFinish;
    /// Half the goal is reached: the mid-level conversation is on offer.
    Event<OnDialogueLeftEventArgs> OnDialogueLeft;
    /// The closing conversation has ended, and input is free again.
    Event<> OnLastDialogueFinish;

    /// A conversation is showing.
    bool isActive = false;

    void ShowStartingDialogue();
    void ShowNextDialogueWithID(int ID);
    /// That speaker's first conversation after the opening one, whether or not it was heard, and without a pause.
    void ShowDialogueWithCharacter(const CharacterSO& characterSO);
    void NextDialogue();

    bool IsThereDialogueWithID(int ID) const { return FirstWithID(ID) < dialogues.size(); }
    bool IsItPhoneCallWithID(int ID) const { return IsThereDialogueWithID(ID) && dialogues[FirstWithID(ID)].isPhone; }
    /// ShowStartingDialogue would begin a conversation.
    bool OwesStartingDialogue() const
    {
        return IsOwed(Dialogue::kOpening) && IsThereDialogueWithID(Dialogue::kOpening);
    }

private:
    void OnCreate() override;
    void OnStart() override;

    /// One past the end when there is none.
    std::size_t FirstWithID(int ID) const;
    bool IsOwed(int ID) const;
    /// Marks the conversation as heard; false when it already was.
    bool TakeOwed(int ID);
    void OfferAtHalfTheGoal();
    void Begin(std::size_t index);
    void ShowLine() const;

    std::vector<Dialogue> dialogues;
    std::size_t currentDialogueIndex = 0;
    std::size_t currentDialoguePartIndex = 0;
    bool isDialogueWithIDOneFinished = true;
};

} // namespace game
