#pragma once

#include "game/tasks/RoomRoles.h"
#include "game/tasks/TaskTable.h"

namespace game {

/// How far a task has come.
struct TaskProgress {
    int count = 0;
    Amount amount = AtLeast(1);

    bool IsMet() const { return amount.exact ? count == amount.target : count >= amount.target; }
    /// A task that wants just one thing shows no counter.
    bool HasCounter() const { return amount.target > 1; }
};

/// Measures one task against the room.
class TaskCheck {
public:
    /// Notes where things stand, so it is made before the save is loaded.
    TaskCheck(TaskDefinition task, const RoomRoles& roles);

    /// Nothing while the task's guard is hidden.
    std::optional<TaskProgress> Run(const RoomRoles& roles);
    /// What in the room the task asks the player to handle, plants aside: the items still to be gathered or cleared
    /// away, the boxes, devices and objects it names. Nothing while the task's guard is hidden.
    std::vector<Ref<Entity>> ThingsAskedFor(const RoomRoles& roles) const;
    /// The zones that the task asks the player to put things in. Nothing while the task's guard is hidden.
    std::vector<Ref<Entity>> PlacesAskedFor(const RoomRoles& roles) const;
    /// True once the check has run, if it is waiting for that kind of interaction.
    template <typename Interaction>
    bool Awaits() const
    {
        return armed && std::holds_alternative<Interaction>(task.goal);
    }

private:
    TaskDefinition task;
    std::optional<Vec3> startPosition;
    bool armed = false;
};

} // namespace game
