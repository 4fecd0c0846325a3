#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/startup/Game.h"

namespace game {

/// Owns the Game and its curtain. It belongs among the entities that are kept across scene loads.
class GameBootstrapper final : public engine::Component, public IRoutineRunner {
public:
    explicit GameBootstrapper(GameSetup setup) : setup(std::move(setup)) {}

    engine::JobHandle StartRoutine(engine::Routine routine) override
    {
        return Component::StartRoutine(std::move(routine));
    }

private:
    void OnCreate() override;
    void OnStart() override;

    GameSetup setup;
    std::unique_ptr<Game> game;
};

} // namespace game
