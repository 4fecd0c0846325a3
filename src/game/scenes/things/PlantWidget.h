#pragma once

#include "engine/ui/Widget.h"
#include "game/room/plants/SinglePlantInfoUI.h"

namespace game {

/// A wish's icon: pale, with a hidden one in full colour on a green disc over it.
SinglePlantInfoUI::Slot AddWishIcon(engine::Widget parent, float size);
/// The score and wishes that float over a plant.
void AddPlantWidget(Plant& plant);

} // namespace game
