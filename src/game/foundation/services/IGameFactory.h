#pragma once

#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ISavedProgress.h"

namespace game {

/// The list of the loaded scene's components that keep state in the save.
class IGameFactory : public IService {
public:
    virtual const std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() const = 0;
    virtual const std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() const = 0;
    /// Before a scene loads.
    virtual void Cleanup() = 0;
    /// After it has loaded.
    virtual void WarmUp() = 0;
};

} // namespace game
