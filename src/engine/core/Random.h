#pragma once

#include <cstdint>

namespace engine {

/// A seeded source of random numbers that gives the same run on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform from `low` up to, but not including, `high`; `low` when that leaves no choice.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    /// Uniform in [0, 1).
    float Unit();
    /// One element of a list that is not empty.
    template <typename List>
    const auto& Pick(const List& list)
    {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// One-dimensional Perlin noise: smooth, always the same for the same `x`, from 0 to 1.
float PerlinNoise(float x);

} // namespace engine
