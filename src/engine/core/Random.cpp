#include "engine/core/Random.h"

#include <glm/gtc/noise.hpp>

namespace engine {

std::uint32_t Random::Next()
{
    // SplitMix64. The standard distributions would not do: their results differ from library to library.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Random::Range(int low, int high)
{
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Unit()
{
    return static_cast<float>(Next() >> 8) * 0x1p-24F;
}

float PerlinNoise(float x)
{
    // A slice between the lattice rows, where the noise is not pinned to zero at whole numbers.
    constexpr float kSlice = 0.37F;
    return glm::clamp(0.5F + 0.5F * glm::perlin(glm::vec2(x, kSlice)), 0.0F, 1.0F);
}

} // namespace engine
