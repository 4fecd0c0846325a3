#pragma once

#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"

namespace game {

/// Holds the running game's one record.
class IPersistentProgressService : public IService {
public:
    /// False only in the first moments of start-up, before any room.
    virtual bool HasProgress() const = 0;
    /// The same object from then on. Throws while there is none.
    virtual PlayerProgress& Progress() = 0;
    virtual void SetProgress(PlayerProgress progress) = 0;
};

inline PlayerProgress& CurrentProgress()
{
    return AllServices::Single<IPersistentProgressService>()->Progress();
}

} // namespace game
