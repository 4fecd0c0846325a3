#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"

#include <vector>

namespace game {

/// A level's task script, as the rest of the game sees it.
class ITask : public ISavedProgress {
public:
    /// Raised for each completed task, after its prize has been paid.
    Event<> TaskFinished;

    /// Lays the strike-through lines out again, after the texts have changed.
    virtual void UpdateSliders() = 0;
    /// Completes those of the shown tasks whose goals are met.
    virtual void CheckTasks() = 0;
    /// As in "3 / 8".
    virtual std::string GetFinalTasksCount() const = 0;
    /// What the shown open tasks ask the player to handle in the room, plants aside.
    virtual std::vector<Ref<Entity>> ThingsAskedFor() const = 0;
    /// The zones that the shown open tasks ask the player to put things in, as a table that is to hold a plant.
    virtual std::vector<Ref<Entity>> PlacesAskedFor() const = 0;
};

} // namespace game
