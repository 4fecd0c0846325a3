#pragma once

#include "game/story_ui/dialogue/DialoguePrompt.h"

namespace game {

/// The prompt as a small window that simply appears.
class NewDialogueWindowUI final : public DialoguePrompt {
public:
    static inline Ref<NewDialogueWindowUI> Instance;

private:
    void OnCreate() override { Instance = this; }
};

} // namespace game
