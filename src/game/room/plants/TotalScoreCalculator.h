#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"

namespace game {

/// The sum of the placed plants' scores.
class TotalScoreCalculator final : public engine::Component, public ISavedProgressReader {
public:
    static inline Ref<TotalScoreCalculator> Instance;

    /// After a load, the saved score until the next recount.
    int totalScore = 0;
    /// After the recount at the end of every carry, outside creative mode.
    Event<> OnTotalScoreChanged;

    int GetTotalScore() const { return totalScore; }
    /// Recounts, and tells nobody.
    void CalculateTotalScore();

    void LoadProgress(const PlayerProgress& progress) override;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void CalculateScore();
};

} // namespace game
