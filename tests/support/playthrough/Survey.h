#pragma once

#include "engine/core/Bounds.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Scene.h"
#include "game/tasks/TaskScript.h"

/// What the player can tell by looking at the running room. Nothing here changes it.
namespace support::Survey {

/// The room's one component of that class, shown or not. Throws when there is none.
template <typename T>
T& The()
{
    return *engine::Ref<T>(engine::Scene::Get().Root().FindInChildren<T>(engine::Search::IncludeInactive));
}

template <typename T>
std::vector<T*> All()
{
    return engine::Scene::Get().Root().FindAllInChildren<T>(engine::Search::IncludeInactive);
}

/// A point on a surface.
struct Spot {
    engine::Vec3 foot;
    /// What it lies on may be carried off later.
    bool onCarriable = false;
};

/// Points `step` apart on the surfaces of the floor that is shown, taken or free.
std::vector<Spot> Spots(float step);
/// Only those in a box.
std::vector<Spot> Spots(float step, const engine::Bounds& within);

/// False all over a room with one floor.
bool IsUpstairs(engine::Vec3 point);
bool ShowsUpstairs();

/// The task zone with that role.
engine::Bounds Zone(const std::string& role);
/// The thing's body, were its foot at that point.
engine::Solid BodyAt(const engine::Entity& thing, engine::Vec3 foot);
bool Touches(const engine::Solid& body, const engine::Bounds& zone);
/// As a task would count it.
bool IsIn(const engine::Entity& thing, const engine::Bounds& zone);

/// Those still to be done, whether they have come up or not.
std::vector<const game::TaskDefinition*> OpenTasks();
/// The zones that open tasks need room in, or want cleared.
std::vector<engine::Bounds> ReservedZones();

/// Its name and place, for a complaint.
std::string Describe(const engine::Entity& thing);

} // namespace support::Survey
