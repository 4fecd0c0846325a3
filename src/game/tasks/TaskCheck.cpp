/*
 * Measures how far a task's goal is met by looking at the room, and finds the things and places
 * the goal concerns. TaskCheck hands the goal variant to one of three visitors: Measure for
 * progress, AskedFor for things to handle, PlacesToFill for places to put them. They find entities
 * through RoomRoles, which throws if a role is missing. Visitors are made anew for each call; the
 * start position of a moved object is what TaskCheck keeps for Measure between looks. An inactive
 * guard holds back all three answers.
 */
#include "game/tasks/TaskCheck.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/IMovable.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {

constexpr float kLeastMove = 0.1F;
constexpr int kAllStars = 3;
/// Half the size of a box that takes in any room, to find a named item wherever it stands.
constexpr float kAnyRoom = 200;

/// Looks at the room once for each kind of goal.
class Measure {
public:
    // The start position is a reference because this object lasts for one look only, while
    // ObjectMoved has to compare with an earlier one.
    Measure(const RoomRoles& roles, std::optional<Vec3>& startPosition) : roles(roles), startPosition(startPosition) {}

    // Adds up each pair of name and zone: two zones and three names make six counts. An item that
    // overlaps two of the zones counts in both.
    TaskProgress operator()(const ItemsInZone& goal) const
    {
        int count = 0;
        for (const std::string& zone : goal.zones)
            for (const std::string& name : goal.names)
                count += ItemsNamed(name, zone);
        return {count, goal.amount};
    }

    // Counts what is gone, not where it went: with a total of 5 and 2 still in the zone, the
    // progress is 3.
    TaskProgress operator()(const ZoneCleared& goal) const
    {
        return {goal.total - ItemsNamed(goal.name, goal.zone), AtLeast(goal.total)};
    }

    TaskProgress operator()(const PlantsInZone& goal) const
    {
        return {static_cast<int>(PlantsIn(goal.zone).size()), AtLeast(goal.target)};
    }

    // Counts zones, not plants: of three zones, one with two plants, one with a single plant and
    // one empty give 2 of 3.
    TaskProgress operator()(const PlantInEachZone& goal) const
    {
        return All(goal.zones, [this](const std::string& zone) { return !PlantsIn(zone).empty(); });
    }

    TaskProgress operator()(const CactusInZone& goal) const
    {
        // No target is given here, so the default of TaskProgress applies, as for ObjectMoved and
        // DeviceOn.
        return {Count(PlantsIn(goal.zone),
                      [](const Plant* plant) { return plant->GetObjectSO().objectName == PlantName::Cactus; })};
    }

    TaskProgress operator()(const ObjectsGone& goal) const
    {
        // An object on the hidden floor is still in the room and counts as left. With a total of 4
        // and 1 left, the progress is 3.
        const int left = Count(roles.All(goal.objects),
                               [](const Ref<Entity>& object) { return SwitchFloorButton::InRoom(*object); });
        return {goal.total - left, AtLeast(goal.total)};
    }

    TaskProgress operator()(const BoxesEmptied& goal) const
    {
        return All(goal.boxes,
                   [this](const std::string& box) { return roles.One(box).Get<BoxOnLevel>().boxIsFinished; });
    }

    // Compares the object with its start on each axis by itself. A shift of 0.08 on both x and z
    // is not a move, though the distance is about 0.11; 0.12 on x alone is one.
    TaskProgress operator()(const ObjectMoved& goal) const
    {
        const Vec3 position = roles.One(goal.object).Position();
        // Without a start from the constructor, the first look sets it and so reports 0; later
        // looks measure from there.
        if (!startPosition)
            startPosition = position;
        return {glm::any(glm::greaterThan(glm::abs(position - *startPosition), Vec3(kLeastMove))) ? 1 : 0};
    }

    TaskProgress operator()(const DeviceOn& goal) const
    {
        return {Count(goal.devices, [this](const std::string& device) { return IsWorking(roles.One(device)); })};
    }

    TaskProgress operator()(const DevicesOn& goal) const
    {
        // The role may belong to several devices, and each is tested. The target is made with
        // Exactly, not with AtLeast as for the plants.
        return {Count(roles.All(goal.devices), [](const Ref<Entity>& device) { return IsWorking(*device); }),
                Exactly(goal.target)};
    }

    TaskProgress operator()(const ThreeStarPlants& goal) const
    {
        return {Count(PlantsOnSceneCollection::Instance->collection,
                      [](const auto& plant) { return plant->GetStars() == kAllStars; }),
                AtLeast(goal.target)};
    }

    // No look at the room meets these: their interaction does.
    TaskProgress operator()(CatPetted) const { return {}; }
    TaskProgress operator()(DogPetted) const { return {}; }
    TaskProgress operator()(JournalOpened) const { return {}; }

private:
    static int Count(const auto& list, auto test) { return static_cast<int>(std::ranges::count_if(list, test)); }
    static TaskProgress All(const auto& list, auto test)
    {
        // The target is the length of the list, so every entry must pass the test.
        return {Count(list, test), AtLeast(static_cast<int>(list.size()))};
    }
    static bool IsWorking(const Entity& device) { return device.Get<IMovable>().isWorking; }

    /// What stands in the zone on the layer, on the floor that is shown or the one that is hidden.
    std::vector<const engine::Collider*> InZone(const std::string& zone, engine::Layer layer) const
    {
        // The zone is the box around its collider, not the collider's own shape.
        const engine::Bounds bounds = roles.One(zone).Get<engine::Collider>().WorldBounds();
        const engine::Solid area = engine::Solid::Box(bounds);
        // Gathered on the first zone and reused for the others. The list cannot go stale between
        // looks, since each Run makes a new Measure. Inactive entities are included because the
        // hidden floor's things must count too.
        if (!colliders)
            colliders =
                engine::Scene::Get().Root().FindAllInChildren<engine::Collider>(engine::Search::IncludeInactive);
        std::vector<const engine::Collider*> found;
        for (const engine::Collider* collider : *colliders)
            if (collider->entity().layer == layer && collider->IsEnabled() && area.Overlaps(collider->WorldShape()) &&
                SwitchFloorButton::InRoom(collider->entity()))
                found.push_back(collider);
        return found;
    }

    int ItemsNamed(const std::string& name, const std::string& zone) const
    {
        return Count(InZone(zone, Layers::kItem),
                     [&name](const engine::Collider* item) { return item->entity().name == name; });
    }

    std::vector<const Plant*> PlantsIn(const std::string& zone) const
    {
        std::vector<const Plant*> plants;
        // The collider may sit on a child of the plant, hence the search through the parents; a
        // collider without a plant above it is passed over.
        for (const engine::Collider* collider : InZone(zone, Layers::kPlant))
            if (const Plant* plant = collider->entity().FindInParents<Plant>())
                plants.push_back(plant);
        return plants;
    }

    const RoomRoles& roles;
    std::optional<Vec3>& startPosition;
    /// Every collider of the room, switched on or off, gathered once for all the zones of a goal.
    mutable std::optional<std::vector<engine::Collider*>> colliders;
};

/// The items of the name that stand in the box on the floor that is shown.
std::vector<Ref<Entity>> ShownItemsNamed(const std::string& name, const engine::Solid& box)
{
    std::vector<Ref<Entity>> things;
    for (engine::Collider* item : engine::Physics::Get().Overlap(box, Layers::kItem))
        if (item->entity().name == name)
            things.emplace_back(item->entity());
    return things;
}

/// The one object of each role.
std::vector<Ref<Entity>> Each(const RoomRoles& roles, const std::vector<std::string>& objects)
{
    std::vector<Ref<Entity>> things;
    for (const std::string& object : objects)
        things.emplace_back(roles.One(object));
    return things;
}

/// The things in the room that a goal asks the player to handle, besides plants, which every room's player handles.
class AskedFor {
public:
    explicit AskedFor(const RoomRoles& roles) : roles(roles) {}

    // Searches the whole room and not the goal's zones, since the items still to be brought stand
    // outside them. Items already in place are listed as well.
    std::vector<Ref<Entity>> operator()(const ItemsInZone& goal) const
    {
        std::vector<Ref<Entity>> things;
        for (const std::string& name : goal.names)
            std::ranges::move(ShownItemsNamed(name, engine::Solid::Box(Vec3(0), Vec3(kAnyRoom))),
                              std::back_inserter(things));
        return things;
    }
    std::vector<Ref<Entity>> operator()(const ZoneCleared& goal) const
    {
        // Here only the items still inside the zone matter; one that was taken out is no longer
        // listed.
        const engine::Bounds zone = roles.One(goal.zone).Get<engine::Collider>().WorldBounds();
        return ShownItemsNamed(goal.name, engine::Solid::Box(zone));
    }
    std::vector<Ref<Entity>> operator()(const ObjectsGone& goal) const { return roles.All(goal.objects); }
    std::vector<Ref<Entity>> operator()(const BoxesEmptied& goal) const { return Each(roles, goal.boxes); }
    std::vector<Ref<Entity>> operator()(const ObjectMoved& goal) const { return Each(roles, {goal.object}); }
    std::vector<Ref<Entity>> operator()(const DeviceOn& goal) const { return Each(roles, goal.devices); }
    std::vector<Ref<Entity>> operator()(const DevicesOn& goal) const { return roles.All(goal.devices); }
    // Catches the goals without an overload of their own, since an exact match is preferred to a
    // template. A new kind of goal therefore compiles here and gives an empty list, while Measure
    // has no such fallback and must get an overload.
    std::vector<Ref<Entity>> operator()(const auto&) const { return {}; }

private:
    const RoomRoles& roles;
};

/// The places in the room that a goal asks the player to put things in; not those it asks to be cleared.
class PlacesToFill {
public:
    explicit PlacesToFill(const RoomRoles& roles) : roles(roles) {}

    std::vector<Ref<Entity>> operator()(const ItemsInZone& goal) const { return Each(roles, goal.zones); }
    std::vector<Ref<Entity>> operator()(const PlantsInZone& goal) const { return Each(roles, {goal.zone}); }
    std::vector<Ref<Entity>> operator()(const PlantInEachZone& goal) const { return Each(roles, goal.zones); }
    std::vector<Ref<Entity>> operator()(const CactusInZone& goal) const { return Each(roles, {goal.zone}); }
    // ZoneCleared ends up here too, as its zone is to be emptied. A new goal that fills a place
    // needs its own overload, or it silently gives no places.
    std::vector<Ref<Entity>> operator()(const auto&) const { return {}; }

private:
    const RoomRoles& roles;
};

} // namespace

TaskCheck::TaskCheck(TaskDefinition task, const RoomRoles& roles) : task(std::move(task))
{
    // Reads the member through `this`, because the parameter of the same name has been moved from.
    // With AsAuthored the start is where the object stands now, so a move made before the first
    // Run counts as well.
    if (const auto* moved = std::get_if<ObjectMoved>(&this->task.goal); moved && moved->start == Start::AsAuthored)
        startPosition = roles.One(moved->object).Position();
}

// Gives no value while the guard is inactive, which is different from a progress of 0. An empty
// guard name means that the task has no guard.
std::optional<TaskProgress> TaskCheck::Run(const RoomRoles& roles)
{
    if (!task.guard.empty() && !roles.One(task.guard).IsActive())
        return std::nullopt;
    // Set only once a look gets past the guard, and left set even if the guard goes inactive
    // again.
    armed = true;
    // std::visit picks the overload for the kind of goal that the task holds. Measure may fill in
    // startPosition here, which is why Run is not const.
    return std::visit(Measure(roles, startPosition), task.goal);
}

// Applies the same guard as Run, but answers with an empty list, so a caller cannot tell a waiting
// task from a goal that asks for no things.
std::vector<Ref<Entity>> TaskCheck::ThingsAskedFor(const RoomRoles& roles) const
{
    if (!task.guard.empty() && !roles.One(task.guard).IsActive())
        return {};
    return std::visit(AskedFor(roles), task.goal);
}

// Also empty behind an inactive guard. The places come from their roles alone, so a place already
// filled is still listed.
std::vector<Ref<Entity>> TaskCheck::PlacesAskedFor(const RoomRoles& roles) const
{
    if (!task.guard.empty() && !roles.One(task.guard).IsActive())
        return {};
    return std::visit(PlacesToFill(roles), task.goal);
}

} // namespace game
