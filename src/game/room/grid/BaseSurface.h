#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/ITriggerListener.h"
#include "game/foundation/EngineNames.h"

#include <deque>

namespace game {

/// A trigger over the floor: whatever enters it marks the cells under it as taken, for good.
class BaseSurface final : public engine::Component, public engine::ITriggerListener {
public:
    /// Both corners included.
    void SetOccupiedCells(engine::Int2 min, engine::Int2 max);
    const std::vector<engine::Int2>& GetOccupiedCells() const { return occupiedCells; }

private:
    void OnContactBegin(engine::Collider& other) override;
    void OnUpdate() override;

    /// Those yet to be marked; one is, each frame.
    std::deque<engine::Bounds> collidersOnSurface;
    std::vector<engine::Int2> occupiedCells;
};

} // namespace game
