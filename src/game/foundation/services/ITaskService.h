#pragma once

#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"

namespace game {

class ITaskService : public IService {
public:
    virtual void SetCurrentTask(Ref<ITask> task) = 0;
    /// Empty in a room without tasks.
    virtual Ref<ITask> GetCurrentTask() const = 0;
    virtual void ClearCurrentTask() = 0;
};

} // namespace game
