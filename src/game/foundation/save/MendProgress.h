#pragma once

#include "game/foundation/save/PlayerProgress.h"

#include <string>
#include <vector>

namespace game {

/// Brings a record read from a file within what a game can reach, so that it plays on from where it stood:
/// - the members of the root that the file lacks take a new game's values;
/// - counts are never negative, settings are among their choices, and level numbers name levels;
/// - a story level with no plant in the room, none on the panel and no choice waiting gets its way on back.
/// Answers a line for each thing it changed, for the log.
std::vector<std::string> MendProgress(PlayerProgress& progress, const std::vector<std::string>& missing);

} // namespace game
