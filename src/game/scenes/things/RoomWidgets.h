#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

namespace game {

class SwitchFloorButton;

/// The panel that tells what the carried plant needs (PlantNeeds), under the score bar. It fades over the plant.
engine::Widget AddNeedsPanel(engine::Widget screen);
/// The round button that shows every plant's score (ShowPlantInfoUI), at the right edge.
engine::Widget AddPlantInfoButton(engine::Widget screen);
/// The up and down buttons, at the right edge. The caller sets the floors, the boundaries and the camera's places.
SwitchFloorButton& AddFloorSwitch(engine::Widget screen);

} // namespace game
