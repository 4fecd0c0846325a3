/*
 * Answers questions about the room without changing it: where things could stand, which floor is
 * shown, which tasks are open and which zones they need. Spots lays a grid over each surface of
 * the visible floor and keeps the points inside the given bounds. BodyAt and Touches work on
 * shapes alone, so a place can be tried without moving the thing there.
 */
#include "support/playthrough/Survey.h"

#include "engine/physics/Collider.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/Floors.h"
#include "game/room/floors/SwitchFloorButton.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace support::Survey {

using namespace engine;
using namespace game;

namespace {

/// Evenly spread from edge to edge, the middle among them.
std::vector<float> Offsets(float halfWidth, float step)
{
    constexpr float kRim = 0.15F;
    // Half a width of 1 with a step of 0.25 gives 0.85 / 0.25, cut to 3, hence seven offsets from
    // -0.75 to 0.75. A surface narrower than the rim still gets its middle.
    const int count = std::max(0, static_cast<int>((halfWidth - kRim) / step));
    std::vector<float> offsets;
    for (int i = -count; i <= count; ++i)
        offsets.push_back(static_cast<float>(i) * step);
    return offsets;
}

} // namespace

std::vector<Spot> Spots(float step)
{
    constexpr float kFarBeyondTheRoom = 1000;
    return Spots(step, Bounds::Around(Vec3(0), Vec3(kFarBeyondTheRoom)));
}

std::vector<Spot> Spots(float step, const Bounds& within)
{
    const IMovable* carried = MovementSystem::Instance->Carried();
    std::vector<Spot> spots;
    for (const Collider* surface : Scene::Get().Root().FindAllInChildren<Collider>()) {
        const Entity& entity = surface->entity();
        // Surfaces that belong to the carried thing are left out, as it cannot be set down on
        // itself.
        if (entity.layer != Layers::kSurface || (carried && entity.IsWithin(carried->entity())))
            continue;
        const Solid slab = surface->WorldShape();
        const Bounds box = slab.GetBounds();
        if (!box.Intersects(within) || IsUpstairs(box.max) != ShowsUpstairs())
            continue;
        const bool onCarriable = entity.FindInParents<IMovable>() != nullptr;
        const std::vector<float> depths = Offsets(slab.halfExtents.z, step);
        for (const float x : Offsets(slab.halfExtents.x, step))
            for (const float z : depths) {
                // The grid turns with the surface, so spots stay on a rotated table. The height is
                // then taken from the top of its bounds, where things stand.
                Vec3 foot = slab.center + slab.rotation * Vec3(x, 0, z);
                foot.y = box.max.y;
                if (within.Contains(foot))
                    spots.push_back({foot, onCarriable});
            }
    }
    return spots;
}

// A room without the floor button has one floor: this and ShowsUpstairs are both false there, so
// Spots skips nothing on that account.
bool IsUpstairs(Vec3 point)
{
    return SwitchFloorButton::Instance && IsOnSecondFloor(point);
}

bool ShowsUpstairs()
{
    return SwitchFloorButton::Instance && SwitchFloorButton::Instance->ShowsSecondFloor();
}

Bounds Zone(const std::string& role)
{
    return The<TaskScript>().Roles().One(role).Get<Collider>().WorldBounds();
}

Solid BodyAt(const Entity& thing, Vec3 foot)
{
    Solid body = thing.Get<Collider>().WorldShape();
    // Shifts the shape by the way from the present position to the foot, keeping its turn and any
    // offset between its centre and the thing's position.
    body.center += foot - thing.Position();
    return body;
}

bool Touches(const Solid& body, const Bounds& zone)
{
    // Compares the upright bounds first; a turned body can pass that and still miss the zone,
    // which the exact test settles.
    return body.GetBounds().Intersects(zone) && body.Overlaps(Solid::Box(zone));
}

bool IsIn(const Entity& thing, const Bounds& zone)
{
    return Touches(thing.Get<Collider>().WorldShape(), zone);
}

// The pointers lead into the script's own table, so they must not be kept across a restart.
std::vector<const TaskDefinition*> OpenTasks()
{
    const TaskScript& script = The<TaskScript>();
    std::vector<const TaskDefinition*> open;
    for (int task = 0; task < std::ssize(script.Table().tasks); ++task)
        if (!script.IsDone(task))
            open.push_back(&script.Table().tasks[task]);
    return open;
}

std::vector<Bounds> ReservedZones()
{
    std::vector<std::string> roles;
    for (const TaskDefinition* task : OpenTasks())
        std::visit(
            [&](const auto& goal) {
                // Goals differ in type: some name several zones, some one, and those with neither
                // add nothing.
                if constexpr (requires { goal.zones; })
                    roles.insert(roles.end(), goal.zones.begin(), goal.zones.end());
                else if constexpr (requires { goal.zone; })
                    roles.push_back(goal.zone);
            },
            task->goal);
    std::vector<Bounds> zones(roles.size());
    std::ranges::transform(roles, zones.begin(), Zone);
    return zones;
}

std::string Describe(const Entity& thing)
{
    const Vec3 at = thing.Position();
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << thing.name << " at " << at.x << ", " << at.y << ", " << at.z;
    return text.str();
}

} // namespace support::Survey
