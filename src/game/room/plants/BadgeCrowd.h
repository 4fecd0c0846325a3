#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

namespace engine {
struct View;
} // namespace engine

namespace game {

class Plant;

/// What a plant's pot and leaves cover on the screen.
engine::Area BodyOnScreen(const Plant& plant, const engine::View& view);

/// Where plants' badges meet, the nearer covers the farther, which steps back, paler, so that the two do not run
/// together; a nearer one that would hide the farther's score or much of its plant folds to its score, and where it
/// still covers the farther's score the farther folds too; one over the carried plant, or still over some of a farther
/// plant, pales. The carried plant's own goes over all the others, folded to its score where it meets
/// another badge or plant, beside the top of its own plant where it would still cover a badge or much of what shows of
/// a plant, and under the others
/// only where even so it would cover one's score. Each frame it weighs all the badges at once.
class BadgeCrowd final : public engine::Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    bool shown = false;
};

} // namespace game
