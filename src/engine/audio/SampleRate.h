#pragma once

namespace engine {

/// All sound is made and mixed at this many frames a second.
inline constexpr int kSampleRate = 44100;

} // namespace engine
