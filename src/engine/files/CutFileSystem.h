#pragma once

#include "engine/files/FileSystem.h"

#include <memory>

namespace engine {

/// The player's files, which kill the program part way through a save when VERDALIA_CUT_SAVE asks for that, so that
/// a test can show that whatever the moment, the save survives. The variable reads "SAVE STEP [BYTE]": the SAVE'th
/// save of the run, counted from 1, stops as its STEP ("sync", "rename" or "sync-folder") begins, or BYTE bytes into
/// its "write".
std::shared_ptr<FileSystem> PlayersFiles();

} // namespace engine
