#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"
#include "game/progression/score/SteppedCount.h"

namespace engine {
class Button;
class InterfaceParticles;
class Label;
class Opacity;
class Panel;
} // namespace engine

namespace game {

class RisingNote;

/// The way to the next room. It fills as the score nears the level's goal, and once that is reached it stays active.
class NextLevelButtonUI final : public engine::Component, public ISavedProgressReader, public engine::IPointerListener {
public:
    static inline Ref<NextLevelButtonUI> Instance;

    Ref<engine::Button> activeButton;
    Ref<engine::Panel> activeButtonImage;
    Ref<engine::Opacity> activeButtonCanvasGroup;
    Ref<RisingNote> info;
    Ref<engine::Label> infoCount;
    Ref<Entity> scaleTransform;
    std::vector<Ref<engine::InterfaceParticles>> particleSystems;

    /// The summary is wanted.
    Event<> OnNextLevelButton;
    /// The active button was pressed, and the level's closing dialogue comes first.
    Event<> OnButtonClickForTutorial;
    /// The count has reached the goal. Not raised for a room that is loaded with it reached.
    Event<> OnNextLevelButtonActivation;

    bool HasActivated() const { return hasActivated; }
    /// What a press does.
    void OnNextLevelButtonAction();
    /// Asks for the summary whatever the score, and without the dialogue.
    void ForcedNextLevel();

    void LoadProgress(const PlayerProgress& progress) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;

    bool TakesInput() const;
    void ShowFill() const;
    void UpdateButtonImage();
    void LevelScoreReached();
    void PlayParticles() const;
    void StartLoopingAnimation();

    SteppedCount currentScore{*this, [this] { UpdateButtonImage(); }};
    int levelScore = 0;
    bool hasActivated = false;
};

} // namespace game
