/*
 * Sends the pet to the first destination, then from each arrival through a rest to another one
 * drawn at random. OnUpdate notices the arrival, WaitBeforeChange rests, and GoTo starts the next
 * walk and clears atDestination.
 */
#include "game/room/pets/CatNavigation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Dice.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 2;
constexpr float kRestSeconds = 3;

} // namespace

void CatNavigation::OnStart()
{
    agent = entity().Get<engine::NavAgent>();
    animator = entity().Get<engine::Animator>();
    if (!destinations.empty())
        GoTo(destinations.front());
}

void CatNavigation::OnUpdate()
{
    if (!currentDestination)
        return;
    engine::Log::Info(currentDestination->name);
    // The flag lets one arrival start one rest; without it, each frame within range would start
    // another.
    if (!atDestination && glm::distance(entity().Position(), currentDestination->Position()) < kArrivalDistance) {
        atDestination = true;
        animator->SetBool("move", false);
        StartRoutine(WaitBeforeChange());
    }
}

engine::Routine CatNavigation::WaitBeforeChange()
{
    co_await engine::Seconds(kRestSeconds);
    ChangeDestination();
}

void CatNavigation::ChangeDestination()
{
    auto others = destinations;
    // With a single place nothing is left to draw, so atDestination stays true and the pet
    // remains.
    std::erase(others, currentDestination);
    if (!others.empty())
        GoTo(engine::Dice::Get().Pick(others));
}

void CatNavigation::GoTo(const Ref<Entity>& destination)
{
    currentDestination = destination;
    agent->SetDestination(destination->Position());
    animator->SetBool("move", true);
    atDestination = false;
}

} // namespace game
