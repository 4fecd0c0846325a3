#pragma once

#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"

#include <optional>

namespace game {

class ISaveLoadService : public IService {
public:
    virtual std::string Version() const = 0;
    /// Has every writer update the record, then writes the file. A failure is logged, and the next save tries again.
    virtual void SaveProgress() = 0;
    /// Nothing when there is no file or it is damaged. A damaged one is set aside before anything is saved.
    virtual std::optional<PlayerProgress> LoadProgress() = 0;
};

} // namespace game
