#pragma once

#include "support/playthrough/Survey.h"

namespace game {
class Plant;
struct ObjectSO;
} // namespace game

namespace support {

/// A player's guess at what a spot is worth to the plant in the hand and to those around it.
class SpotRating {
public:
    explicit SpotRating(const game::Plant& carried);

    /// About the points that the room would gain, with extra for each plant that would have all its stars.
    float Of(const Survey::Spot& spot) const;
    int NeedsMetAt(engine::Vec3 foot) const;
    /// The best first.
    std::vector<Survey::Spot> Ranked(const std::vector<Survey::Spot>& spots) const;

private:
    const game::Plant& carried;
    std::vector<engine::Bounds> reserved;
};

} // namespace support
