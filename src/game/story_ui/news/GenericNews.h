#pragma once

#include "engine/ui/Sprite.h"

#include <string>

namespace game {

/// A news post, whichever source it came from.
struct GenericNews {
    std::string urlToClick;
    /// Rich text.
    std::string content;
    std::string title;
    engine::Sprite newsSprite;
};

} // namespace game
