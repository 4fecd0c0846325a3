#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// A coarse state of play, for a scene that wants one.
class GameManager final : public engine::Component {
public:
    enum class State { MainMenu, GamePlaying, GamePaused };

    static inline Ref<GameManager> Instance;

    /// Logs the state's name.
    void SetState(State newState);
    bool isMainMenu() const { return state == State::MainMenu; }
    bool isGamePlaying() const { return state == State::GamePlaying; }
    bool isGamePaused() const { return state == State::GamePaused; }

private:
    void OnCreate() override { Instance = this; }

    State state = State::MainMenu;
};

} // namespace game
