#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <vector>

/// Where a score badge goes among the others. Every area is in screen pixels.
namespace game::BadgePlaces {

/// Whether the two are nearer each other than the gap.
bool Touch(const engine::Area& area, const engine::Area& other, float gap);
bool Clear(const engine::Area& area, const std::vector<engine::Area>& others, float gap);

/// How far to move a badge: to the nearest place on the screen clear of the badges already settled and of the panels;
/// or else out from under the panels, towards the middle of the screen, and up above the settled badges.
Vec2 FreePlace(const engine::Area& area, const std::vector<engine::Area>& settled,
               const std::vector<engine::Area>& panels, const engine::Area& screen, float gap);

} // namespace game::BadgePlaces
