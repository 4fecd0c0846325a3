/*
 * Turns a task's goal into a player's actions: the goal's type picks one Solve overload, which
 * reads from the live room what is still missing and has the mover or the gardener act on it.
 * Chores run to their end in one call, while plant goals take a single step and count on being
 * called again. Fetch, Stow and SetDownFor all work through the mover's one hand, so whatever is
 * taken up must be set down, put aside or thrown away before the next thing is fetched. The solver
 * itself keeps no progress between calls.
 */
#include "support/playthrough/TaskSolver.h"

#include "engine/ui/Button.h"
#include "game/progression/journal/JournalButtonUI.h"
#include "game/progression/journal/JournalUI.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/room/Tags.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "support/TestHost.h"
#include "support/playthrough/Stuck.h"

#include <algorithm>

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;

namespace {

const RoomRoles& Roles()
{
    return The<TaskScript>().Roles();
}

bool IsThrownAway(const Entity& thing)
{
    return MovementSystem::Instance->IsThrownAway(thing.Get<IMovable>());
}

/// Null once it is out.
const BoxOnLevel* BoxHolding(const Entity& thing)
{
    // An entry in a box's list counts only while the thing is switched off and not thrown away, so
    // an active one is taken as unpacked even if the list names it.
    for (const BoxOnLevel* box : All<BoxOnLevel>())
        for (const Ref<Entity>& item : box->itemsInBox)
            if (item.Get() == &thing && !thing.IsActiveSelf() && !IsThrownAway(thing))
                return box;
    return nullptr;
}

/// Packed ones included.
std::vector<const Entity*> ThingsNamed(const std::vector<std::string>& names)
{
    std::vector<const Entity*> things;
    for (const Ref<IMovable>& item : MovementSystem::Instance->itemCollection)
        if (std::ranges::count(names, item->entity().name) > 0 && !IsThrownAway(item->entity()))
            things.push_back(&item->entity());
    return things;
}

bool IsInAny(const Entity& thing, const std::vector<std::string>& zones)
{
    // An inactive thing, such as a packed one, is in no zone, whatever its position says.
    return thing.IsActiveSelf() &&
           std::ranges::any_of(zones, [&](const std::string& zone) { return IsIn(thing, Zone(zone)); });
}

int CountFor(const ItemsInZone& goal)
{
    const IMovable* carried = MovementSystem::Instance->Carried();
    return static_cast<int>(std::ranges::count_if(ThingsNamed(goal.names), [&](const Entity* thing) {
        // What is in the hand may hover over the zone but is not set down yet, so it is left out
        // of the count.
        return IsInAny(*thing, goal.zones) && thing->Find<IMovable>() != carried;
    }));
}

/// Things hide what lies behind and under them, so the top and the front go first.
void SortForReach(std::vector<const Entity*>& things)
{
    std::ranges::stable_sort(things, {}, [](const Entity* thing) {
        // Tuples compare from left to right: active things first, then the higher ones, then those
        // with the smaller x + z. At heights 1 and 0 the keys begin (0, -1) and (0, 0), so the
        // upper thing leads. Inactive things share one key and keep their order, as the sort is
        // stable.
        const Vec3 at = thing->Position();
        return thing->IsActiveSelf() ? std::tuple(0, -at.y, at.x + at.z) : std::tuple(1, 0.0F, 0.0F);
    });
}

bool HoldsAPlant(const Bounds& zone)
{
    return std::ranges::any_of(PlantsOnSceneCollection::Instance->collection,
                               [&](const Ref<Plant>& plant) { return IsIn(plant->entity(), zone); });
}

} // namespace

void TaskSolver::WorkOn(const TaskDefinition& task)
{
    // A goal type that no Solve overload accepts does not compile.
    std::visit([this](const auto& goal) { Solve(goal); }, task.goal);
}

bool TaskSolver::TakesPlants(const TaskDefinition& task)
{
    const TaskGoal& goal = task.goal;
    // These are the goals whose Solve goes to the gardener, and so may need many calls.
    return std::holds_alternative<PlantsInZone>(goal) || std::holds_alternative<PlantInEachZone>(goal) ||
           std::holds_alternative<CactusInZone>(goal) || std::holds_alternative<ThreeStarPlants>(goal);
}

void TaskSolver::CheckNothingIsLeft()
{
    // Goes through the whole table without asking which tasks are done, so call it only once every
    // ObjectsGone task is finished.
    for (const TaskDefinition& task : The<TaskScript>().Table().tasks)
        if (const auto* goal = std::get_if<ObjectsGone>(&task.goal))
            for (const Ref<Entity>& thing : Roles().All(goal->objects))
                Require(IsThrownAway(*thing), task.name + " is ticked off, but there is still " + Describe(*thing));
}

void TaskSolver::Solve(const ItemsInZone& goal)
{
    std::vector<const Entity*> things = ThingsNamed(goal.names);
    // The first zone decides the floor for all of them, so the list of zones must not be empty and
    // the zones should share a floor.
    std::erase_if(things, [&](const Entity* thing) {
        return IsUpstairs(thing->Position()) != IsUpstairs(Zone(goal.zones.front()).Center());
    });
    Require(std::ssize(things) >= goal.amount.target,
            "the zone's floor has only " + std::to_string(things.size()) + " such things");
    SortForReach(things);
    for (const Entity* thing : things) {
        // Counted afresh for each thing, as every move changes it, and fetching from a box may
        // stow others in the zone too. With a target of 3 and 2 inside, one more is brought and
        // the rest are left alone; an exact 3 with 5 inside has two set aside.
        const int count = CountFor(goal);
        const bool inside = IsInAny(*thing, goal.zones);
        if (count < goal.amount.target && !inside) {
            Fetch(*thing);
            Require(SetDownFor(goal), "no room in the zone for one more than " + std::to_string(count));
        } else if (goal.amount.exact && count > goal.amount.target && inside) {
            Fetch(*thing);
            mover.SetAside();
        }
    }
}

void TaskSolver::Solve(const ZoneCleared& goal)
{
    std::vector<const Entity*> things = ThingsNamed({goal.name});
    SortForReach(things);
    for (const Entity* thing : things)
        if (IsInAny(*thing, {goal.zone})) {
            // Trash goes for good, while anything else only has to leave the zone.
            Fetch(*thing);
            if (thing->tag == Tags::kTrash)
                mover.ThrowAway();
            else
                mover.SetAside();
        }
}

void TaskSolver::Solve(const PlantsInZone& goal)
{
    if (!gardener.PlantIn(Zone(goal.zone), {Zone(goal.zone)}))
        gardener.Grow();
}

void TaskSolver::Solve(const PlantInEachZone& goal)
{
    std::vector<Bounds> zones(goal.zones.size());
    std::ranges::transform(goal.zones, zones.begin(), Zone);
    const auto empty = std::ranges::find_if_not(zones, HoldsAPlant);
    // The test for the end must come first, as there is no zone to read when each already holds a
    // plant.
    if (empty == zones.end() || !gardener.PlantIn(*empty, zones))
        gardener.Grow();
}

void TaskSolver::Solve(const CactusInZone& goal)
{
    if (!gardener.PlantIn(Zone(goal.zone), {}, PlantName::Cactus))
        gardener.Grow();
}

void TaskSolver::Solve(const ObjectsGone& goal)
{
    std::vector<const Entity*> things;
    for (const Ref<Entity>& thing : Roles().All(goal.objects))
        if (!IsThrownAway(*thing))
            things.push_back(thing.Get());
    SortForReach(things);
    // The list was made before the first throw, so each thing is asked about again in case it has
    // gone since.
    for (const Entity* thing : things)
        if (!IsThrownAway(*thing)) {
            Fetch(*thing);
            mover.ThrowAway();
        }
}

void TaskSolver::Solve(const BoxesEmptied& goal)
{
    // Each thing taken out has to be stowed before the next, as the hand holds one. The box itself
    // tells when it is finished.
    for (const std::string& role : goal.boxes)
        while (!Roles().One(role).Get<BoxOnLevel>().boxIsFinished) {
            mover.TakeFrom(Roles().One(role));
            Stow();
        }
}

void TaskSolver::Solve(const ObjectMoved& goal)
{
    Fetch(Roles().One(goal.object));
    mover.SetAside();
}

void TaskSolver::Solve(const DeviceOn& goal)
{
    // Only the first device is switched on, so the goal must name at least one.
    SwitchOn(Roles().One(goal.devices.front()));
}

void TaskSolver::Solve(const DevicesOn& goal)
{
    const std::vector<Ref<Entity>>& devices = Roles().All(goal.devices);
    const auto isOn = [](const Ref<Entity>& device) { return device->Get<IMovable>().isWorking; };
    // The running ones are counted again before each device, so the work stops at the target: with
    // 1 running and a target of 2, one more is switched on.
    for (const Ref<Entity>& device : devices)
        if (std::ranges::count_if(devices, isOn) < goal.target)
            SwitchOn(*device);
}

void TaskSolver::Solve(const ThreeStarPlants&)
{
    // While there are building buttons, the test stops before Rearrange and the gardener grows.
    // Without them it rearranges, and grows only if that fails.
    if (!The<BuildingButtonsUI>().Buttons().empty() || !gardener.Rearrange())
        gardener.Grow();
}

void TaskSolver::Solve(JournalOpened)
{
    // The book has to finish sliding before the next press, so a wait follows both the opening and
    // the closing.
    constexpr float kBookSlides = 1.5F;
    mover.Press(The<JournalButtonUI>().entity());
    mover.host.Wait(kBookSlides);
    mover.Press(JournalUI::Instance->closeButton->entity());
    mover.host.Wait(kBookSlides);
}

void TaskSolver::Fetch(const Entity& thing)
{
    const BoxOnLevel* box = BoxHolding(thing);
    if (!box) {
        mover.PickUp(thing);
        return;
    }
    // Whatever comes out ahead of the wanted thing is stowed: if it is the third, two are stowed
    // and the loop ends with it in the hand. Addresses are compared, since several things may
    // share a name.
    for (mover.TakeFrom(box->entity()); &mover.Carried() != &thing; mover.TakeFrom(box->entity()))
        Stow();
}

void TaskSolver::Stow()
{
    // The first open task that names the thing, is short of its target and has room gets it.
    // SetDownFor stands last in the condition because it acts, while the tests before it only
    // look.
    for (const TaskDefinition* task : OpenTasks()) {
        const auto* goal = std::get_if<ItemsInZone>(&task->goal);
        if (goal && std::ranges::count(goal->names, mover.Carried().name) > 0 &&
            CountFor(*goal) < goal->amount.target && SetDownFor(*goal))
            return;
    }
    mover.SetAside();
}

bool TaskSolver::SetDownFor(const ItemsInZone& goal)
{
    // Stops at the first zone that takes the thing, so later zones are tried only when the earlier
    // ones have no room.
    return std::ranges::any_of(goal.zones, [this](const std::string& zone) { return mover.SetDownIn(Zone(zone)); });
}

void TaskSolver::SwitchOn(const Entity& device)
{
    // A packed device is brought out and stowed first, so the hand is empty again before the
    // switch is used.
    if (BoxHolding(device)) {
        Fetch(device);
        Stow();
    }
    if (!device.Get<IMovable>().isWorking)
        mover.SwitchOn(device);
}

void TaskSolver::Pet(bool dog)
{
    constexpr int kTries = 10;
    constexpr float kItMayComeOut = 3;
    const std::vector<AnimalAIClick*> pets = All<AnimalAIClick>();
    const auto pet = std::ranges::find(pets, dog, &AnimalAIClick::isDog);
    Require(pet != pets.end(), "the room has no such pet");
    mover.ShowFloorOf((*pet)->entity().Position());
    // The pet may be out of reach for now, so there are up to ten clicks with a wait between them;
    // the tenth miss gives up.
    for (int tries = 1; !mover.player.Click((*pet)->entity()); ++tries) {
        Require(tries < kTries, "cannot reach " + Describe((*pet)->entity()));
        mover.host.Wait(kItMayComeOut);
    }
    // It may have walked on, and left the click to what lay behind it.
    if (MovementSystem::Instance->isMoving && !mover.player.SetDown())
        mover.SetAside();
}

} // namespace support
