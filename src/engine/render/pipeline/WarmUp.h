#pragma once

#include "engine/render/pipeline/Shaders.h"

#include <functional>
#include <set>
#include <string>

namespace engine {

/// The software driver compiles each shader for each state the first time it draws with it, which stalls a new
/// player's first frames by up to a second, and keeps what it compiled on disk. Helper processes can fill that store
/// in parallel before the game needs it, each with a share of the work.
struct WarmUpShare {
    bool interface = false;
    std::set<Shader> shaders;
};

/// About as much work for each of `parts`, dealt out in the order that the game needs it.
WarmUpShare ShareOf(int part, int parts);

/// Draws small pictures of a made-up scene with every finish and lamp count that the game's pictures use, on the
/// current context, and on its window too if it has one in the format of the game's; with none but these shaders.
/// `firstRoomDrawn` is called as soon as what a room's first frames need has been drawn.
void DrawWarmUpPictures(const std::set<Shader>& shaders, bool onWindow,
                        const std::function<void()>& firstRoomDrawn = {});

/// Changes whenever the shaders do.
std::string ShadersFingerprint();

} // namespace engine
