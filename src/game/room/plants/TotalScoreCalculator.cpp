/*
 * Adds up the scores of the plants in PlantsOnSceneCollection and turns the sum into achievements.
 * The end of a carry leads to CalculateScore, which recounts, unlocks and then raises
 * OnTotalScoreChanged.
 */
#include "game/room/plants/TotalScoreCalculator.h"

#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/StoreIntergration.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

namespace game {

void TotalScoreCalculator::OnStart()
{
    MovementSystem::Instance->OnStopMovingItem.Subscribe(this, &TotalScoreCalculator::CalculateScore);
}

void TotalScoreCalculator::LoadProgress(const PlayerProgress& progress)
{
    if (!progress.CreativeMode)
        totalScore = progress.RunningLevel().Score;
}

void TotalScoreCalculator::CalculateTotalScore()
{
    // Starting again from zero replaces a loaded score instead of adding to it.
    totalScore = 0;
    for (const Ref<Plant>& plant : PlantsOnSceneCollection::Instance->collection)
        totalScore += plant->GetScore();
}

void TotalScoreCalculator::CalculateScore()
{
    if (CurrentProgress().CreativeMode)
        return;
    CalculateTotalScore();
    // The highest threshold is tested first and one branch runs: a sum of 1200 unlocks
    // SCORE1000_18, and not SCORE500_17 as well.
    if (totalScore >= 1500)
        StoreIntergration::Instance->UnlockAchievement("SCORE1500_19", 19);
    else if (totalScore >= 1000)
        StoreIntergration::Instance->UnlockAchievement("SCORE1000_18", 18);
    else if (totalScore >= 500)
        StoreIntergration::Instance->UnlockAchievement("SCORE500_17", 17);
    OnTotalScoreChanged.Raise();
}

} // namespace game
