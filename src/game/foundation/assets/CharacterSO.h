#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/assets/EmotionType.h"

#include <string>
#include <vector>

namespace game {

/// A character's portrait in one mood.
struct Emotion {
    EmotionType emotion = EmotionType::idle;
    engine::Sprite sprite;
};

/// Someone who speaks in the story.
struct CharacterSO {
    std::vector<Emotion> emotions;
    std::string characterName; ///< Shown until translations are applied.
    std::string localizationKey;

    /// Empty when the character has no portrait in that mood.
    engine::Sprite PortraitFor(EmotionType mood) const;
};

} // namespace game
