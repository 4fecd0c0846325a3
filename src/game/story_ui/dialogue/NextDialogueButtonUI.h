#pragma once

#include "game/story_ui/dialogue/DialoguePrompt.h"

namespace game {

/// The prompt as a button that drops in from above with a ding.
class NextDialogueButtonUI final : public DialoguePrompt {
public:
    static inline Ref<NextDialogueButtonUI> Instance;

private:
    void OnCreate() override;
    void Arrive() override;
    void Leave() override;

    Vec3 position;
};

} // namespace game
