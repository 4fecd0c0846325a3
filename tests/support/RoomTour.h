#pragma once

#include "game/foundation/levels/Levels.h"
#include "support/TestHost.h"

#include <functional>
#include <string>

namespace support {

/// Every room of the game, in their order: the story's rooms, the add-on chapter, and then the creative rooms.
inline constexpr int kRoomsOnTour = 2 * game::Levels::kCount;

/// Asks the game's loader for the room of that number on the tour, as the player's way there would.
void OpenRoom(int room);

/// From here on the game draws at the size of a common laptop's screen, and as it does in the window.
void DrawAsInWindow();

/// Moves the mouse to and fro over the middle of the screen, a little further at each call.
std::function<void()> Sweeping(TestHost& host);

/// A named figure of the process's own status: VmRSS, or VmHWM for the highest it has been, in megabytes.
double Megabytes(const std::string& field);

} // namespace support
