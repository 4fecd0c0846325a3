#pragma once

#include "engine/core/Color.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"
#include "game/progression/score/SteppedCount.h"

namespace engine {
class Label;
class Opacity;
class Panel;
} // namespace engine

namespace game {

/// The score bar. It counts toward the room's total; a threshold pays its coin when the total reaches it, and grants
/// its plant choice when the count does. While something is carried its number and its bar show what the total would
/// become.
class NewScoreUI final : public engine::Component, public ISavedProgressReader {
public:
    static inline Ref<NewScoreUI> Instance;

    Ref<engine::Label> scoreText;
    Ref<engine::Label> maxScoreText;
    Ref<engine::Panel> progressPermanentImage;
    /// Behind the permanent bar, for the preview: what would be gained, and what would be lost.
    Ref<engine::Panel> progressTemporaryAdd;
    Ref<engine::Panel> progressTemporarySubtract;
    Ref<Entity> scaleTransform;
    /// The hint that thresholds pay a coin; it goes once the goal is reached.
    Ref<Entity> coinInfo;
    Ref<engine::Opacity> group;

    /// The total has reached the threshold; with whether the coin hint is showing. Once for each threshold at most.
    Event<bool> OnMaxScoreReached;
    /// The count has reached a threshold.
    Event<> OnTutorialScoreReached;
    /// It has reached one at or beyond the goal, or the room was loaded with such a score.
    Event<> OnLevelScoreReached;

    /// The tutorial is waiting for the next threshold.
    bool IsTutorialScoreToReach = false;

    void Show();
    void Hide();
    void StartPlantMoving() { SetPreview(true); }
    void StopPlantMoving() { SetPreview(false); }
    void StartTutorial() { IsTutorialScoreToReach = true; }

    /// As shown.
    int GetCurrentScore() const { return currentScore.Value(); }
    int GetCurrentMaxScore() const { return maxScore; }
    void UpdateMaxScore(int newMaxScore);

    void LoadProgress(const PlayerProgress& progress) override;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    void TotalScoreChanged();
    void ClaimThreshold();
    bool IsThresholdOwed() const { return thresholdClaimed || newScore >= maxScore; }
    void StartCounting();
    void CountReachedThreshold();
    void PassThreshold();
    void CheckGoal();
    void SnapToTotal();
    void SetPreview(bool on);
    void TriggerScore();
    void ShowScore();
    /// How far a score lies from the previous threshold to this one.
    float ShareOf(int score) const;

    SteppedCount currentScore{*this, [this] { ShowScore(); }};
    engine::JobHandle countDelay;
    int newScore = 0;
    int maxScore = 0;
    int previousMaxScore = 0;
    int levelScore = 0;
    /// The total has reached `maxScore`: its coin is settled and its choice is owed, whatever the total does next.
    bool thresholdClaimed = false;
    bool TurnOnTemporaryProgress = false;
    /// The number's colour when it shows the score as it stands.
    engine::Color restingInk;
};

} // namespace game
