#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/ObjectSO.h"

namespace game {

/// The grid mode's score rule: twice the base score with both needs met, half as much again with one.
class ScoreCalculator final : public engine::Component {
public:
    static inline Ref<ScoreCalculator> Instance;

    /// Without a plant it gives the last score again.
    int CalculateScore(const ObjectSO* objectSO, Sunlight sunlight, Humidity humidity);

private:
    void OnCreate() override { Instance = this; }

    int score = 0;
};

} // namespace game
