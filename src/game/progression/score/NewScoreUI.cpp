#include "game/progression/score/NewScoreUI.h"

#include "engine/scene/Opacity.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tone.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/ICoinService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/score/Bounces.h"
#include "game/progression/score/ParticlesManagerUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/TotalScoreCalculator.h"

namespace game {
namespace {

/// About as long as the first points take to fly to the bar.
constexpr float kCountDelaySeconds = 0.75F;

} // namespace

void NewScoreUI::Show()
{
    group->alpha = 1;
}

void NewScoreUI::Hide()
{
    group->alpha = 0;
}

void NewScoreUI::UpdateMaxScore(int newMaxScore)
{
    maxScore = newMaxScore;
    maxScoreText->text = "/" + std::to_string(maxScore);
}

void NewScoreUI::LoadProgress(const PlayerProgress& progress)
{
    if (progress.CreativeMode)
        return;
    newScore = progress.RunningLevel().Score;
    currentScore.Set(newScore);
    ShowScore();
    CheckGoal();
    // Saved in the middle of a count: the coin is in the purse already, and the choice is still to come.
    if (newScore >= maxScore) {
        thresholdClaimed = true;
        currentScore.Set(maxScore);
        countDelay = After(kCountDelaySeconds, [this] { StartCounting(); });
    }
}

void NewScoreUI::OnStart()
{
    ParticlesManagerUI::Instance->OnParticlesSpawnAtTarget.Subscribe(this, &NewScoreUI::TriggerScore);
    ParticlesManagerUI::Instance->OnParticleHitTarget.Subscribe(this, &NewScoreUI::TriggerScore);
    TotalScoreCalculator::Instance->OnTotalScoreChanged.Subscribe(this, &NewScoreUI::TotalScoreChanged);
    MovementSystem::Instance->OnStartMovingItem.Subscribe(this, &NewScoreUI::SnapToTotal);
    MovementSystem::Instance->OnStartMovingItem.Subscribe(this, &NewScoreUI::StartPlantMoving);
    MovementSystem::Instance->OnStopMovingItem.Subscribe(this, &NewScoreUI::StopPlantMoving);
    levelScore = CollectionManager::Instance->GetScoreMax();
}

void NewScoreUI::OnUpdate()
{
    if (!TurnOnTemporaryProgress)
        return;
    TotalScoreCalculator::Instance->CalculateTotalScore();
    Plant* carried = MovementSystem::Instance->GetMovingPlant();
    const int preview = TotalScoreCalculator::Instance->totalScore + (carried ? carried->GetScore() : 0);
    progressTemporaryAdd->fill = ShareOf(preview);
    progressTemporarySubtract->fill = ShareOf(GetCurrentScore());
    progressPermanentImage->fill = ShareOf(std::min(preview, GetCurrentScore()));
    // The number says it too, in the colour of the part of the bar that would be won or lost, and out of the total
    // that it would be counted toward.
    scoreText->text = std::to_string(preview);
    maxScoreText->text =
        "/" + std::to_string(preview < maxScore ? maxScore : ProgressManager::Instance->ThresholdReachedBy(preview));
    scoreText->color = preview > GetCurrentScore()   ? engine::Tone("goldDark").color
                       : preview < GetCurrentScore() ? engine::Tone("berry").color
                                                     : restingInk;
}

void NewScoreUI::TotalScoreChanged()
{
    newScore = TotalScoreCalculator::Instance->totalScore;
    if (newScore >= maxScore && !thresholdClaimed)
        ClaimThreshold();

    // This count takes the place of any earlier one.
    countDelay.Stop();
    currentScore.Set(GetCurrentScore());
    ShowScore();
    if (GetCurrentScore() >= newScore)
        StartCounting();
    else
        countDelay = After(kCountDelaySeconds, [this] { StartCounting(); });
}

void NewScoreUI::ClaimThreshold()
{
    thresholdClaimed = true;
    OnMaxScoreReached.Raise(coinInfo->IsActiveSelf());
    if (newScore >= levelScore && maxScore != levelScore)
        return;
    if (maxScore >= levelScore)
        coinInfo->SetActive(false);
    AllServices::Single<ICoinService>()->AddCoin(1);
}

void NewScoreUI::StartCounting()
{
    if (IsThresholdOwed())
        currentScore.CountTo(maxScore, [this] { CountReachedThreshold(); });
    else
        currentScore.CountTo(newScore);
}

void NewScoreUI::CountReachedThreshold()
{
    PassThreshold();
    ShowScore();
    OnTutorialScoreReached.Raise();
    IsTutorialScoreToReach = false;
    CheckGoal();
    StartCounting();
}

void NewScoreUI::PassThreshold()
{
    thresholdClaimed = false;
    previousMaxScore = maxScore;
    UpdateMaxScore(ProgressManager::Instance->GetNextScoreToUnlock());
    // The coin and the choice come after the drop's own save, and a power cut before the next would take them.
    AllServices::Single<ISaveLoadService>()->SaveProgress();
}

void NewScoreUI::CheckGoal()
{
    if (GetCurrentScore() < levelScore)
        return;
    coinInfo->SetActive(false);
    OnLevelScoreReached.Raise();
}

void NewScoreUI::SnapToTotal()
{
    countDelay.Stop();
    currentScore.Set(newScore);
    if (IsThresholdOwed())
        PassThreshold();
    ShowScore();
}

void NewScoreUI::SetPreview(bool on)
{
    if (on && !TurnOnTemporaryProgress)
        restingInk = scoreText->color;
    else if (!on && TurnOnTemporaryProgress) {
        scoreText->color = restingInk;
        UpdateMaxScore(maxScore);
        ShowScore();
    }
    TurnOnTemporaryProgress = on;
    progressTemporaryAdd->entity().SetActive(on);
    progressTemporarySubtract->entity().SetActive(on);
}

void NewScoreUI::TriggerScore()
{
    SoundManager::Instance->OnRecievePoints();
    Bump(*this, *scaleTransform);
}

void NewScoreUI::ShowScore()
{
    scoreText->text = std::to_string(GetCurrentScore());
    // Short of the goal, a full bar shows empty, ready for the next span.
    const bool startsOver = GetCurrentScore() >= maxScore && maxScore < levelScore;
    progressPermanentImage->fill = startsOver ? 0 : ShareOf(GetCurrentScore());
}

float NewScoreUI::ShareOf(int score) const
{
    const auto from = static_cast<float>(previousMaxScore);
    const float span = static_cast<float>(maxScore) - from;
    return span == 0 ? 0 : engine::Clamp01((static_cast<float>(score) - from) / span);
}

} // namespace game
