#pragma once

#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ISavedProgress.h"

namespace game {

/// The loaded room's boxes, each of which adds itself as it is created so that it gets saved.
class IBoxService : public IService {
public:
    virtual void SetCurrentBoxes(engine::Ref<ISavedProgress> box) = 0;
    virtual const std::vector<engine::Ref<ISavedProgress>>& GetCurrentBoxes() const = 0;
    virtual void ClearCurrenBoxes() = 0;
};

} // namespace game
