/*
 * Turns a mode number into a window size or the full screen.
 */
#include "game/foundation/startup/WindowModes.h"

#include "engine/platform/Platform.h"

#include <array>

namespace game {

void ApplyWindowMode(int mode)
{
    // Mode 0 has no size, so the array is one shorter than the count: mode 2 reads sizes[1], 1920
    // by 1080.
    const std::array<engine::Int2, kWindowModeCount - 1> sizes{{{1366, 768}, {1920, 1080}, {2560, 1440}}};
    if (mode > 0 && mode < kWindowModeCount)
        engine::Platform::Get().SetWindowed(sizes[mode - 1]);
    else
        engine::Platform::Get().SetFullScreen();
}

} // namespace game
