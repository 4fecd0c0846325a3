/*
 * Each late update eases the panel's opacity towards nearly clear while one of three tests finds
 * something under it, and towards its resting value otherwise. The tests compare areas on the
 * screen and are joined by ||, so a later one runs only when those before it say no. All three say
 * no for an inactive panel.
 */
#include "game/room/plants/ClearView.h"

#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Rect.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kSeeThrough = 0.15F;
// Share of the remaining way covered per second: a frame of 0.02 s covers a fifth, so from 1 the
// opacity first drops to 0.83.
constexpr float kRate = 10;
/// Pixels kept free round the plant.
constexpr float kMargin = 12;

} // namespace

void ClearView::OnCreate()
{
    // Read before the first fade; taken later, a half-faded value could become the resting one.
    resting = entity().GetOrAdd<engine::Opacity>().alpha;
}

void ClearView::OnLateUpdate()
{
    auto& opacity = entity().Get<engine::Opacity>();
    const float wanted = CoversCarriedThing() || CoversABadge() || CoversPointer() ? kSeeThrough : resting;
    // The clamp keeps a frame longer than 0.1 s from overshooting the wanted value.
    opacity.alpha += (wanted - opacity.alpha) * engine::Clamp01(engine::Time::Delta() * kRate);
}

bool ClearView::CoversPointer()
{
    // The card lets the pointer through to the room: one over it reaches for what lies under it.
    return entity().IsActive() &&
           entity().Get<engine::Rect>().ScreenArea().Contains(engine::Devices::Get().PointerPosition());
}

bool ClearView::CoversABadge()
{
    if (!MovementSystem::Instance || !entity().IsActive() || !PlantsOnSceneCollection::Instance ||
        (!overEveryBadge && !MovementSystem::Instance->Carried()))
        return false;
    const engine::Area panel = entity().Get<engine::Rect>().ScreenArea();
    // A plant's badge hangs right under it, among its parts.
    return std::ranges::any_of(PlantsOnSceneCollection::Instance->collection, [&](const Ref<Plant>& placed) {
        return placed && std::ranges::any_of(placed->entity().Children(), [&](const Entity* part) {
                   const auto* badge = part->Find<SinglePlantInfoUI>();
                   if (!badge || !badge->icons->IsActive())
                       return false;
                   // Either the whole badge counts, or only its score and only while that shows a
                   // change; the empty area stands for nothing to uncover.
                   const engine::Area covered = overEveryBadge
                                                    ? badge->icons->Child(0).Get<engine::Rect>().ScreenArea()
                                                    : (badge->ShowsAChange() ? badge->ScoreOnScreen() : engine::Area{});
                   return !covered.IsEmpty() && !panel.Within(covered).IsEmpty();
               });
    });
}

bool ClearView::CoversCarriedThing()
{
    if (!MovementSystem::Instance || !MovementSystem::Instance->Carried() || !entity().IsActive())
        return false;
    const MovementSystem& carrying = *MovementSystem::Instance;
    engine::Area seen = carrying.SeenArea();
    const Plant* plant = carrying.GetMovingPlant();
    if (const auto* badge = plant ? plant->entity().FindInChildren<SinglePlantInfoUI>() : nullptr;
        badge && badge->IsShowing()) {
        const engine::Area pill = badge->icons->Child(0).Get<engine::Rect>().ScreenArea();
        // The smallest box round both, so the space between thing and badge counts as well.
        seen = {glm::min(seen.min, pill.min), glm::max(seen.max, pill.max)};
    }
    const engine::Area panel = entity().Get<engine::Rect>().ScreenArea();
    return !panel.Within(seen.Grown(kMargin)).IsEmpty();
}

} // namespace game
