#pragma once

#include <string>

namespace engine {

enum class Shader {
    Clear,
    Caster,
    Surface,
    Occlusion,
    Blur,
    Backdrop,
    GroundShadow,
    FewLamps,
    ManyLamps,
    Patch,
    SeeThrough,
    Sprite,
    Silhouette,
    Outline,
    SmoothEdges,
    Copy,
};

/// How many lamps each of the two lighting shaders works out, lit or not. More than that on one tile are left out.
inline constexpr int kFewLamps = 3;
inline constexpr int kManyLamps = 12;

/// Which output of the surface shader is the distance from the lens, and its value where there is no surface.
inline constexpr int kDistanceOutput = 2;
inline constexpr float kNothingThere = 10000;

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

/// The software driver runs both sides of every branch and is slow to index uniforms in a loop, so the shaders are
/// straight-line code.
ShaderSource SourceOf(Shader shader);

} // namespace engine
