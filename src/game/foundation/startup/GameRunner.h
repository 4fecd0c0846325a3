#pragma once

#include "game/foundation/startup/GameSetup.h"

namespace game {

/// Starts the game as it is created, unless the game is running already.
class GameRunner final : public engine::Component {
public:
    explicit GameRunner(GameSetup setup) : setup(std::move(setup)) {}

private:
    void OnCreate() override;

    GameSetup setup;
};

} // namespace game
