#pragma once

namespace game {

inline constexpr int kWindowModeCount = 4;

/// PlayerProgress::WindowMode: 1, 2 and 3 are windows of 1366 by 768, 1920 by 1080 and 2560 by 1440; 0 and any other
/// number is the full screen.
void ApplyWindowMode(int mode);

} // namespace game
