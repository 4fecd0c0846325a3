#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class NextLevelButtonUI;

/// The level's summary, and the question whether to go on.
class NextLevelWindowUI final : public engine::Component {
public:
    Ref<engine::Button> yesButton;
    Ref<engine::Button> noButton;
    Ref<NextLevelButtonUI> nextLevelButtonUI;
    Ref<engine::Label> scoreText;
    Ref<engine::Label> plantsText;
    Ref<engine::Label> tasksText;

    Event<> OnGameFinished;

    void Show();
    void Hide() { entity().SetActive(false); }
    /// Completes the level. Only the first call counts.
    void LoadNextScene();
    /// For the last level's button: makes way for the end-of-game window.
    void GameFinished();

private:
    void OnStart() override;

    bool nextLevelStarted = false;
};

} // namespace game
