/*
 * Answers clicks and carried items by raising hearts, firing animator triggers and switching the
 * pet's brain and movement control on and off. A click reads the brain's current state to pick a
 * caress, while an item's kind, received from the carry system, makes the pet look up or walk
 * after it. ItemIsMoving is the flag they share: ItemPassthroughReceiver sets it, and the routines
 * PlayMode and CatFollowsTarget wait on it. The receiver looks up the brain first, because
 * PauseToLook and both routines use it unchecked.
 */
#include "game/room/pets/AnimalAIClick.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/pets/Animal.h"
#include "game/room/pets/AnimalAIControl.h"
#include "game/room/pets/AnimalBrain.h"
#include "game/room/pets/Heart.h"

namespace game {
namespace {

namespace Log = engine::Log;

/// The ids of content/pets/habits.json.
enum State {
    kStanding = 40,
    kAtBed = 41,
    kSleeping = 43,
    kAtBowl = 46,
    kStrolling = 47,
    kAtPost = 49,
    kSniffing = 50,
    kSitting = 51,
    kWatching = 52,
    kLying = 53,
    kGrooming = 55,
};

constexpr float kReactionSeconds = 0.5F;

// None of these states is one that FollowStateOf returns, so a single item never starts both the
// look and the walk after it.
bool IsCurious(int state)
{
    return state == kStanding || state == kStrolling || state == kSitting || state == kWatching;
}

bool IsResting(int state)
{
    return state == kSleeping || state == kLying || state == kGrooming;
}

std::optional<int> FollowStateOf(const std::string& itemType)
{
    if (itemType == "Bed")
        return kAtBed;
    if (itemType == "CatBowl")
        return kAtBowl;
    if (itemType == "ScratchPost")
        return kAtPost;
    return std::nullopt;
}

} // namespace

void AnimalAIClick::OnPointerClick(const engine::PointerEvent&)
{
    Log::Info("Clicked on: " + entity().name);
    currentClickedAnimal = entity().FindInParents<Animal>();
    if (!currentClickedAnimal)
        return;
    const auto* brain = currentClickedAnimal->entity().FindInChildren<AnimalBrain>();
    auto& animator = currentClickedAnimal->entity().Get<engine::Animator>();
    // Comes before the brain is checked, so a pet with no brain or no state yet still shows its
    // heart and raises its event.
    HeartPopUp();
    if (!brain || !brain->CurrentStateId())
        return;

    switch (*brain->CurrentStateId()) {
    case kSleeping:
        animator.SetTrigger("SwitchSleep");
        SetFakeModeNumber(animator);
        break;
    case kStanding:
    case kStrolling:
    case kSniffing: animator.SetTrigger("CaressIdle"); break;
    case kSitting:
    case kWatching:
    case kGrooming: animator.SetTrigger("CaressSit"); break;
    case kLying: animator.SetTrigger("CaressLie"); break;
    default: Log::Info("You should not be seeing this. Report this to the developers");
    }
}

void AnimalAIClick::OnPointerEnter(const engine::PointerEvent&)
{
    Log::Info("Entered: " + entity().name);
}

void AnimalAIClick::OnPointerExit(const engine::PointerEvent&)
{
    Log::Info("Exited");
}

void AnimalAIClick::HeartPopUp()
{
    Entity& heart = RaiseHeart(*this, *heartTemplate, heartMoveOffsetY, heartMoveDuration, engine::Ease::OutSine);
    Animate(heart).FadeTo(0, heartMoveDuration, engine::Ease::InCubic);
    (isDog ? OnDogInteracted : OnCatInteracted).Raise();
}

void AnimalAIClick::SetFakeModeNumber(engine::Animator& animator) const
{
    // Outside the sleep modes the integer is left alone. Within them it moves on by one, and the
    // last wraps round to the first, so it never leaves their range.
    if (Animal::IsSleepMode(CurrentModePlaying))
        animator.SetInteger("CurrentFakeMode", CurrentModePlaying == Animal::kLastSleepMode ? Animal::kFirstSleepMode
                                                                                            : CurrentModePlaying + 1);
}

void AnimalAIClick::SetExitBool(bool state)
{
    if (const Animal* animal = CurrentAnimal()) {
        auto& animator = animal->entity().Get<engine::Animator>();
        animator.SetBool("CanExitSleep", state);
        // Sets the integer back to the mode last reported, undoing the step ahead that
        // SetFakeModeNumber makes.
        animator.SetInteger("CurrentFakeMode", CurrentModePlaying);
    }
}

void AnimalAIClick::ItemPassthroughReceiver(const std::string& itemType)
{
    Log::Info("Item Type Received: " + itemType);
    if (!animalBrain)
        animalBrain = entity().FindInChildren<AnimalBrain>();
    if (!animalBrain)
        return;
    // 0 is none of the listed states, so a pet without a state neither looks up nor follows.
    const int state = animalBrain->CurrentStateId().value_or(0);

    if (itemType == "Null" || (itemType == "Misc" && IsResting(state))) {
        // Lowering the flag ends the loops of both routines; PlayMode then gives the brain back
        // after its closing pause.
        ItemIsMoving = false;
    } else if (itemType == "Misc" && IsCurious(state)) {
        // The flag is not raised here. If it is down, the look lasts only the two pauses of
        // PlayMode, 0.5 + 0.5 = 1 second.
        PauseToLook();
    } else if (const auto followState = FollowStateOf(itemType)) {
        ItemIsMoving = true;
        if (IsCurious(state))
            PauseToLook();
        // Only a pet already at the thing walks after it: "Bed" gives 41, which matches a pet at
        // its bed but not one strolling in 47.
        if (state == followState) {
            StartRoutine(CatFollowsTarget());
            animalBrain->SetEnabled(true);
        }
    } else if (itemType == "Exit") {
        // PauseToLook switches off the control as well as the brain, and PlayMode gives back only
        // the brain, so the control is switched on again here.
        if (AIControl)
            AIControl->SetEnabled(true);
        animalBrain->SetEnabled(true);
        ItemIsMoving = false;
    }
}

void AnimalAIClick::OnStart()
{
    if (!AIControl)
        AIControl = entity().FindInChildren<AnimalAIControl>();
    if (const auto carrier = MovementSystem::Instance) {
        carrier->ItemPassthrough.Subscribe(this, &AnimalAIClick::ItemPassthroughReceiver);
        if (!ItemGhostVar)
            ItemGhostVar = carrier->ghost;
    }
}

Animal* AnimalAIClick::CurrentAnimal() const
{
    return currentClickedAnimal ? currentClickedAnimal.Get() : entity().Find<Animal>();
}

void AnimalAIClick::PauseToLook()
{
    if (AIControl)
        AIControl->SetEnabled(false);
    animalBrain->SetEnabled(false);
    StartRoutine(PlayMode(Animal::kAlertMode));
}

engine::Routine AnimalAIClick::PlayMode(int mode)
{
    // Kept for the rest of the routine, and for later calls of CurrentAnimal, which prefer it to a
    // search.
    currentClickedAnimal = CurrentAnimal();
    if (!currentClickedAnimal)
        co_return;
    co_await engine::Seconds(kReactionSeconds);
    currentClickedAnimal->ForceActivateMode(mode);
    while (ItemIsMoving)
        co_await engine::NextFrame();
    co_await engine::Seconds(kReactionSeconds);
    animalBrain->SetEnabled(true);
}

engine::Routine AnimalAIClick::CatFollowsTarget()
{
    if (!AIControl)
        co_return;
    animalBrain->SetEnabled(false);
    while (ItemIsMoving && ItemGhostVar) {
        // The target goes first, because SetDestination reads it to work out how far from the
        // point to stop. Repeating both lets the pet keep up with a moving ghost.
        AIControl->SetTarget(ItemGhostVar);
        AIControl->SetDestination(ItemGhostVar->Position());
        co_await engine::Seconds(AIUpdateCycleTime);
    }
}

} // namespace game
