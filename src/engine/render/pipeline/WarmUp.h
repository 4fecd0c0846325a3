#pragma once

#include <string>

namespace engine {

/// The software driver compiles each shader for each state the first time it draws with it, which stalls a new
/// player's first frames by up to a second, and keeps what it compiled on disk. These draw small pictures of a made-up
/// scene with every shader, finish and lamp count that the game's pictures use, so that other processes can fill that
/// store in parallel before the game needs it. Each draws its share of `parts` on the current context.
void DrawWarmUpPictures(int part, int parts);

/// Changes whenever the shaders do.
std::string ShadersFingerprint();

} // namespace engine
