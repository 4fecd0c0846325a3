#pragma once

#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"

#include <optional>

namespace game {

/// What the player is to be told of the save, in a line of the game's own; the log has the details.
enum class SaveNotice {
    None,
    /// A damaged save file was kept aside, and the game began anew.
    SetAside,
    /// A save failed, after the one before it had succeeded. The game goes on and tries again at the next save.
    Failed,
};

class ISaveLoadService : public IService {
public:
    virtual std::string Version() const = 0;
    /// Has every writer update the record, then writes the file. A failure is logged, and the next save tries again.
    virtual void SaveProgress() = 0;
    /// Nothing when there is no file or it is damaged. A damaged one is set aside before anything is saved. Throws
    /// engine::Refusal for a file that cannot be read, which is left as it is.
    virtual std::optional<PlayerProgress> LoadProgress() = 0;
    /// Each notice once, the latest first: None when there is nothing new to tell.
    virtual SaveNotice TakeNotice() = 0;
};

} // namespace game
