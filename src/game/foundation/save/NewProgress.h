#pragma once

#include "game/foundation/save/PlayerProgress.h"

namespace game {

/// The record of a player who has never played.
PlayerProgress NewProgress();

/// Starts the story again. Settings, the collection, finished levels, creative rooms and achievements stay.
void ClearProgress(PlayerProgress& progress);

/// Brings a record of another version up to this one. It only adds what is absent.
void UpgradeProgress(PlayerProgress& progress);

/// Gives the add-on chapter and every creative room a record of its own where it has none, so that playing there can
/// never write over the story level.
void AddMissingRooms(PlayerProgress& progress);

} // namespace game
