#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

namespace game {

class GameMenuUI;

/// The palette of things along the bottom of the screen, and that of plants down its left side. The framing of the view
/// over an open drawer goes into `room`, so that it still runs while the interface is hidden. Their drawers are made
/// known to `gameMenu`, for Escape to shut.
void BuildPalettes(Entity& room, engine::Widget hud, GameMenuUI& gameMenu);
/// The clear and reset buttons go into the row `buttons`. Returns their confirmation window.
Entity& BuildRoomReset(engine::Widget windows, engine::Widget buttons);

} // namespace game
