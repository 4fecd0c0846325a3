/*
 * Runs a pet's day as a loop: Enter starts the walk, Settle begins the stay once the pet has
 * arrived, and OnUpdate counts the stay down and enters a state drawn from the present one's
 * successors. The flag settled tells the walk from the stay; Enter, switching the brain on and any
 * new destination clear it, so the stay begins afresh. Each step reads the shared PetHabits table.
 */
#include "game/room/pets/AnimalBrain.h"

#include "engine/core/Dice.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/Animal.h"
#include "game/room/pets/AnimalAIControl.h"
#include "game/room/pets/PetHabits.h"

#include <algorithm>

namespace game {
namespace {

using engine::Dice;

/// An item further above or below the pet is on a table or on another floor.
constexpr float kSameFloor = 1;
// The pet turns up to this far to either side of facing the camera.
constexpr float kGlanceDegrees = 45;

} // namespace

void AnimalBrain::Enter(int id)
{
    const PetHabits::State& state = PetHabits::Load().states.at(id);
    stateId = id;
    settled = false;
    agent->Stop();
    // A sleeper must leave its sleep mode before it walks; between two sleep modes it is left
    // lying.
    if (Animal::IsSleepMode(animal->ActiveMode()) && !Animal::IsSleepMode(state.mode))
        animal->ForceActivateMode(Animal::kNoMode);
    Entity* belonging = FindBelonging(state.visits);
    // Set even when null, so that a stroll does not keep the clearance of the last thing visited.
    control->SetTarget(belonging);
    if (belonging)
        control->SetDestination(belonging->Position());
    else if (state.wanders && roamRadius > 0)
        control->SetDestination(DrawStrollTarget());
}

void AnimalBrain::OnCreate()
{
    animal = entity().Get<Animal>();
    control = entity().Get<AnimalAIControl>();
    agent = entity().Get<engine::NavAgent>();
    // While something else leads the pet about, its stay does not run out.
    control->OnDestinationSet.Subscribe(this, [this] { settled = false; });
}

void AnimalBrain::OnStart()
{
    home = entity().Position();
    // A state entered before the first frame is kept. The start state is not entered, so the pet
    // settles into it where it stands.
    stateId = stateId.value_or(PetHabits::Load().start);
}

void AnimalBrain::OnUpdate()
{
    const PetHabits& habits = PetHabits::Load();
    if (!control->HasArrived() || animal->IsBusy())
        return;
    if (!settled) {
        Settle();
        return;
    }
    secondsLeft -= engine::Time::Delta();
    if (secondsLeft <= 0)
        Enter(DrawNextState());
    else if (stateId != habits.escape && roamRadius > 0 && control->IsEnabled() && agent->IsCrowdedOut())
        Enter(habits.escape);
}

void AnimalBrain::Settle()
{
    const PetHabits::State& state = PetHabits::Load().states.at(*stateId);
    // When ClimbInto returns true the state stays unsettled, so this runs again once the pet is
    // neither walking nor busy, and the stay is timed only after it returns false.
    if (Entity* bed = state.climbsIn ? FindBelonging(state.visits) : nullptr; bed && animal->ClimbInto(*bed))
        return;
    settled = true;
    secondsLeft = Dice::Get().Range(state.seconds.x, state.seconds.y);
    // A sleeper that has rolled over stays as it lies.
    if (!Animal::IsSleepMode(state.mode) || !Animal::IsSleepMode(animal->ActiveMode()))
        animal->ForceActivateMode(state.mode);
    if (const auto camera = engine::Camera::Main; camera && state.facesPlayer) {
        const Quat glance = engine::AngleAxis(Dice::Get().Range(-kGlanceDegrees, kGlanceDegrees), engine::kUp);
        agent->Face(entity().Position() - glance * camera->entity().Forward());
    }
}

int AnimalBrain::DrawNextState() const
{
    const PetHabits& habits = PetHabits::Load();
    std::vector<int> choices = habits.states.at(*stateId).next;
    // Drops states whose item cannot be found now, so that the pet is not sent to visit nothing.
    // If none remain, it falls back to the start state.
    std::erase_if(choices, [&](int id) {
        const std::string& kind = habits.states.at(id).visits;
        return !kind.empty() && !FindBelonging(kind);
    });
    return choices.empty() ? habits.start : Dice::Get().Pick(choices);
}

Entity* AnimalBrain::FindBelonging(const std::string& kind) const
{
    if (roamRadius <= 0 || std::ranges::count(belongings, kind) == 0)
        return nullptr;
    const IMovable* carried = MovementSystem::Instance ? MovementSystem::Instance->Carried() : nullptr;
    // Returns the first match in scene order, not the nearest. Height is compared with home rather
    // than with the pet: with home at 0, an item at 0.9 counts and one at 1 does not.
    for (IMovable* item : engine::Scene::Get().Root().FindAllInChildren<IMovable>())
        if (item != carried && item->PassThroughItem() == kind &&
            std::abs(item->entity().Position().y - home.y) < kSameFloor)
            return &item->entity();
    return nullptr;
}

Vec3 AnimalBrain::DrawStrollTarget() const
{
    const Quat heading = engine::AngleAxis(Dice::Get().Range(0.0F, 360.0F), engine::kUp);
    // The square root spreads the points evenly over the disc instead of crowding them at home:
    // with a radius of 8, a draw of 0.25 gives a distance of 4, and that inner half holds a
    // quarter of the area.
    return home + heading * engine::kForward * roamRadius * std::sqrt(Dice::Get().Unit());
}

} // namespace game
