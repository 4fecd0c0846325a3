#pragma once

#include <array>
#include <string>
#include <utility>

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
    SixLamps,
    NineLamps,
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

/// The lighting shaders, cheapest first, and how many lamps each works out, lit or not. More than the last takes on one
/// tile are left out.
inline constexpr std::array<std::pair<Shader, int>, 7> kLightingShaders{{{Shader::Unlamped, 0},
                                                                         {Shader::OneLamp, 1},
                                                                         {Shader::FewLamps, 3},
                                                                         {Shader::SixLamps, 6},
                                                                         {Shader::NineLamps, 9},
                                                                         {Shader::ManyLamps, 12},
                                                                         {Shader::MostLamps, 48}}};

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
