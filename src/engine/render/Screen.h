#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace engine {

/// The size the game's window opens at, in the desktop's units, until the player's setting is read.
inline constexpr Int2 kFirstWindowSize{1366, 768};

/// The size in pixels of what the game is drawn on. The host keeps it up to date.
class Screen : public Subsystem<Screen> {
public:
    static Int2 Size() { return Get().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    /// Never smaller than one pixel, so that a minimised window divides nothing by zero.
    void Resize(Int2 pixels) { size = glm::max(pixels, Int2(1)); }

private:
    Int2 size{1920, 1080};
};

} // namespace engine
