/*
 * Looks through a character's portraits in order and returns the first whose mood matches.
 */
#include "game/foundation/assets/CharacterSO.h"

#include <algorithm>

namespace game {

engine::Sprite CharacterSO::PortraitFor(EmotionType mood) const
{
    const auto found = std::ranges::find(emotions, mood, &Emotion::emotion);
    return found == emotions.end() ? engine::Sprite() : found->sprite;
}

} // namespace game
