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
    Unlamped,
    OneLamp,
    FewLamps,
    ManyLamps,
    MostLamps,
    Patch,
    SeeThrough,
    Sprite,
    Silhouette,
    Outline,
    SmoothEdges,
    Copy,
    /// Copies a picture onto one of another size, filtered.
    Stretch,
    /// These two lay a premultiplied picture of the target's size over what they copy.
    OverlaidCopy,
    OverlaidStretch,
};

/// How many lamps each lighting shader works out, lit or not. More than the most on one tile are left out.
inline constexpr int kOneLamp = 1;
inline constexpr int kFewLamps = 3;
inline constexpr int kManyLamps = 12;
inline constexpr int kMostLamps = 48;

/// Which output of the surface shader is the distance from the lens, and its value where there is no surface.
inline constexpr int kDistanceOutput = 2;
inline constexpr float kNothingThere = 10000;

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

/// The software driver runs both sides of every branch and is slow to index uniforms in a loop, so the shaders are
/// straight-line code but for the rare tile with a crowd of lamps.
ShaderSource SourceOf(Shader shader);

} // namespace engine
