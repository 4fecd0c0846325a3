/*
 * Scores a plant by how many of its two needs its zone meets, and remembers the result.
 */
#include "game/room/grid/ScoreCalculator.h"

#include "engine/core/Log.h"

#include <cmath>

namespace game {

int ScoreCalculator::CalculateScore(const ObjectSO* objectSO, Sunlight sunlight, Humidity humidity)
{
    constexpr double kBonusForANeed = 0.5;
    if (!objectSO) {
        engine::Log::Info("objectSO is null!");
        return score;
    }
    const int needsMet = (sunlight == objectSO->sunlight) + (humidity == objectSO->humidity);
    // A base score of 5 with one need met gives 5 * 1.5 = 7.5, which is rounded up to 8.
    return score = static_cast<int>(std::ceil(objectSO->score * (1 + kBonusForANeed * needsMet)));
}

} // namespace game
