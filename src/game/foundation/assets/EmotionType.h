#pragma once

namespace engine {
class Json;
}

namespace game {

enum class EmotionType {
    idle,
    smiling,
    happy,
    shy,
    ashamed,
    annoyed,
    wink,
    sad,
    sad_smile,
    worried,
    happy_happy,
    shocked_happy,
    tears,
    shocked,
};

/// From a member's name in a content file. Throws ContentError for any other text.
EmotionType ReadEmotionType(const engine::Json& name);

} // namespace game
