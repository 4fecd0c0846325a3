#pragma once

#include "support/TestHost.h"

#include <random>
#include <set>

namespace support {

/// Mashes keys, mouse, gamepad and screen, and resizes the window. Presses favour buttons and things over bare pixels.
class RandomHands {
public:
    RandomHands(TestHost& host, std::uint64_t seed) : host(host), random(seed) {}

    /// One random event, and the frames that it takes.
    void Act();
    /// Releases every key and finger.
    void LetGo();

private:
    int Below(std::size_t count) { return static_cast<int>(random() % count); }
    engine::Vec2 AnyPoint();
    engine::Vec2 LikelyPoint();
    void HoldOrRelease();
    void TouchOrLift();

    TestHost& host;
    std::mt19937_64 random;
    std::set<engine::Key> held;
    std::set<int> fingers;
};

} // namespace support
