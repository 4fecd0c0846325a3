/*
 * Keeps the mode number, the animator and the walking agent in step. Callers ask for a mode, which
 * is looked up in the table from PetHabits to find the animator state to play. Since the animator
 * also changes state by itself, OnLateUpdate reads the state back and corrects the mode.
 */
#include "game/room/pets/Animal.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/pets/PetHabits.h"

namespace game {
namespace {

constexpr float kBlendSeconds = 0.5F;
constexpr float kLongestHop = 3.2F;
constexpr float kCushionHeight = 0.35F;
constexpr float kPlaceRadius = 0.1F;

} // namespace

bool Animal::ActivateMode(int mode)
{
    return activeMode == kNoMode && ForceActivateMode(mode);
}

bool Animal::ForceActivateMode(int mode)
{
    const auto& modes = PetHabits::Load().modes;
    const auto state = modes.find(mode);
    if (state == modes.end())
        return false;
    // It may have arrived in this very frame, and would otherwise walk straight out of the mode.
    animator->SetBool("move", agent->IsWalking());
    // Waking plays no state: the number changes at once, while the animator leaves its sleep in
    // its own time.
    if (mode == kNoMode && IsSleepMode(activeMode))
        OnWaking.Raise();
    else if (animator->StateName() != state->second)
        animator->Play(state->second, kBlendSeconds);
    activeMode = mode;
    OnModeStarted.Raise(mode);
    return true;
}

bool Animal::ClimbInto(Entity& newBed)
{
    const Vec3 cushion = newBed.Position() + engine::kUp * kCushionHeight;
    if (glm::distance(entity().Position(), cushion) > kLongestHop ||
        !engine::Physics::Get().Overlap(engine::Solid::Sphere(cushion, kPlaceRadius), Layers::kPet).empty())
        return false;
    bed = newBed;
    // The bed's place is kept so that OnLateUpdate can tell when the bed has been moved.
    bedPlace = newBed.Position();
    agent->HopTo(cushion);
    return true;
}

bool Animal::IsBusy() const
{
    const std::string& state = animator->StateName();
    // A sleep state without a sleep mode means that the animal has been told to get up but has not
    // done so yet.
    return state.starts_with("Caress") || state == "Wake" || (state.starts_with("Sleep") && !IsSleepMode(activeMode));
}

void Animal::OnCreate()
{
    animator = entity().Get<engine::Animator>();
    agent = entity().Get<engine::NavAgent>();
}

void Animal::OnLateUpdate()
{
    // A hop that is under way is finished first.
    if (bedPlace && !agent->IsWalking() && (!bed || bed->Position() != *bedPlace)) {
        bedPlace.reset();
        entity().SetPosition({entity().Position().x, floorHeight, entity().Position().z});
    }

    const std::string& state = animator->StateName();
    animator->SetBool("move", agent->IsWalking());
    // With a path to walk, the agent is held until the animator reaches "Walk", so the animal does
    // not glide along in another pose.
    agent->SetEnabled(state == "Walk" || (!agent->IsWalking() && !IsSleepMode(activeMode)));

    // The animator leaves a mode by itself to walk off, or to roll over in its sleep.
    if (state == "Walk")
        activeMode = kNoMode;
    // If 5001 is active and the state of 5002 plays, 5002 becomes the mode. The table must hold
    // all the sleep modes, as `at` throws for a missing one.
    for (int mode = kFirstSleepMode; IsSleepMode(activeMode) && mode <= kLastSleepMode; ++mode)
        if (mode != activeMode && state == PetHabits::Load().modes.at(mode))
            ForceActivateMode(mode);
}

} // namespace game
