#pragma once

#include "game/foundation/assets/CharacterSO.h"

#include <string>
#include <vector>

namespace game {

/// One line. Both answers lead to the same next line; an empty key means that there is no such answer.
struct DialoguePart {
    EmotionType emotionType = EmotionType::idle;
    std::string textLocalizationKey;
    std::string answer_1LocalizationKey;
    std::string answer_2LocalizationKey;
};

/// What one speaker says in a row. A conversation is a run of these that share an ID.
struct Dialogue {
    static constexpr int kOpening = 0;
    static constexpr int kMidLevel = 1;
    static constexpr int kClosing = 2;

    int ID = kOpening;
    const CharacterSO* characterSO = nullptr;
    bool isPhone = false;
    std::vector<DialoguePart> dialogueParts;
    bool onRight = false;
    bool isFinished = false;

    bool TryGetDialoguePart(std::size_t index) const { return index < dialogueParts.size(); }
};

/// The conversations of a story scene, from content/story. Throws ContentError.
std::vector<Dialogue> LoadDialogues(const std::string& sceneName);

} // namespace game
