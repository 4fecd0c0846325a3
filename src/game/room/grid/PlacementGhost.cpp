/*
 * Trails the manager's snapped position with a copy of the plant and turns zone contacts into a
 * score. The manager starts it once the hand is full, and OnSelectedChanged then spawns the model.
 * Contacts update the two zone readings, and their levels feed UpdateScore. The manager reads that
 * score at the placement, before StopShowingPlacementGhost resets it.
 */
#include "game/room/grid/PlacementGhost.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/room/grid/GridPlacementManager.h"
#include "game/room/grid/LevelName.h"
#include "game/room/grid/ScoreCalculator.h"
#include "game/room/grid/SingleScoreUI.h"

#include <utility>

namespace game {

namespace {

constexpr float kLift = 0.1F;
constexpr float kFollowRate = 15;

const std::optional<GridPiece>& InHand()
{
    return GridPlacementManager::Instance->InHand();
}

} // namespace

// These are the tags of the inner zones, whose level a reading holds against other zones it
// enters.
PlacementGhost::PlacementGhost() : sunlight("InnerSunlight"), humidity("InnerHumidity") {}

void PlacementGhost::OnStart()
{
    GridPlacementManager::Instance->OnSelectedChanged.Subscribe(this, &PlacementGhost::RefreshVisual);
}

void PlacementGhost::StartShowingPlacementGhost()
{
    // Forgetting clears the contact flags but not the level, so the next stay contact reads its
    // zone afresh, and until then the score uses the last level.
    sunlight.Forget();
    humidity.Forget();
    // A full share jumps straight to the pointer, so the ghost does not slide in from where it was
    // last left.
    Follow(1);
    singleScoreUI = SingleScoreUI::Create(*scoreTextTemplate);
    UpdateScore();
}

void PlacementGhost::StopShowingPlacementGhost()
{
    // The reference is emptied as the model goes, which also makes OnLateUpdate idle until the
    // next plant.
    if (visual)
        std::exchange(visual, nullptr)->Destroy();
    // The label listens for this and fades out by itself, so below only the reference to it is
    // dropped.
    OnStopShowingPlacementGhost.Raise();
    singleScoreUI = nullptr;
    plantScore = 0;
}

// Uses the hand without a test, so OnSelectedChanged must be raised with a plant in it, as
// TakeInHand does.
void PlacementGhost::RefreshVisual()
{
    if (visual)
        visual->Destroy();
    visual = InHand()->Spawn(*placementGhostRotation);
}

void PlacementGhost::OnLateUpdate()
{
    if (!visual)
        return;
    Follow(engine::Clamp01(engine::Time::Delta() * kFollowRate));
    UpdateMaterials();
}

void PlacementGhost::Follow(float share) const
{
    const GridPlacementManager& manager = *GridPlacementManager::Instance;
    entity().SetPosition(
        glm::mix(entity().Position(), manager.GetMouseWorldSnappedPosition() + engine::kUp * kLift, share));
    placementGhostRotation->SetRotation(
        glm::slerp(placementGhostRotation->Rotation(), manager.GetPlacedObjectRotation(), share));
}

void PlacementGhost::UpdateMaterials() const
{
    const bool fits = GridPlacementManager::Instance->BuildCheck();
    // An empty override gives the model its own materials back as soon as the plant fits again.
    for (engine::MeshRenderer* renderer : visual->FindAllInChildren<engine::MeshRenderer>())
        renderer->overrideMaterial =
            fits ? std::nullopt : std::optional(engine::Material{.tint = color, .twoSided = true});
}

void PlacementGhost::OnContactBegin(engine::Collider& other)
{
    NoteLevels("enter", sunlight.Enter(other.entity()), humidity.Enter(other.entity()));
}

void PlacementGhost::OnContactStay(engine::Collider& other)
{
    NoteLevels("stay", sunlight.Stay(other.entity()), humidity.Stay(other.entity()));
}

void PlacementGhost::OnContactEnd(const Ref<engine::Collider>& other)
{
    // An empty reference has no entity to read, so the readings then stay as they are.
    if (other)
        NoteLevels("exit", sunlight.Exit(other->entity()), humidity.Exit(other->entity()));
}

// The readings are updated while the arguments are worked out, so the levels are already the new
// ones here. A contact that set neither leaves the score alone.
void PlacementGhost::NoteLevels(const char* contact, bool sunlightSet, bool humiditySet)
{
    if (sunlightSet)
        engine::Log::Info(std::string("sunlight on ") + contact + " = " + LevelName(sunlight.level));
    if (humiditySet)
        engine::Log::Info(std::string("humidity on ") + contact + " = " + LevelName(humidity.level));
    if (sunlightSet || humiditySet)
        UpdateScore();
}

void PlacementGhost::UpdateScore()
{
    plantScore = ScoreCalculator::Instance->CalculateScore(InHand() ? InHand()->objectSO : nullptr, sunlight.level,
                                                           humidity.level);
    if (singleScoreUI)
        singleScoreUI->UpdateText(plantScore);
}

} // namespace game
