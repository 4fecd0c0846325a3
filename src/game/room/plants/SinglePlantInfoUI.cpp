#include "game/room/plants/SinglePlantInfoUI.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/NeedLooks.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <utility>

namespace game {

namespace {

constexpr float kGapAbovePlant = 0.2F;
/// A badge that another covers in part is drawn this faint; it fades so far, or back, in a twelfth of a second.
constexpr float kBehind = 0.5F;
constexpr float kFadeSpeed = 6;
/// How much wider than the pot its shade is.
constexpr float kFootShade = 1.5F;

} // namespace

void SinglePlantInfoUI::OnCreate()
{
    icons->SetActive(false);
    foot->entity().SetActive(false);
    if (CurrentProgress().CreativeMode) {
        SetEnabled(false);
        return;
    }
    sunlight.background->sprite = sunlight.icon->sprite = IconOf(plant->objectSO->sunlight);
    humidity.background->sprite = humidity.icon->sprite = IconOf(plant->objectSO->humidity);
    MovementSystem& movement = *MovementSystem::Instance;
    for (Event<>* start : {&movement.OnStartMovingPlant, &movement.OnStartMovingLamp_Humidifier})
        start->Subscribe(this, &SinglePlantInfoUI::ShowPlantInfo);
    for (Event<>* stop : {&movement.OnStopMovingPlant, &movement.OnStopMovingLamp_Humidifier})
        stop->Subscribe(this, &SinglePlantInfoUI::HidePlantInfo);
    // Loaded plants have had their points; only a new one starts from nothing.
    PlantCreatingSystem::Instance->OnPlantsLoaded.Subscribe(this, [this] { previousScore = plant->GetScore(); });
}

void SinglePlantInfoUI::ShowPlantInfo()
{
    showing = true;
    icons->SetActive(true);
}

void SinglePlantInfoUI::HidePlantInfo()
{
    showing = false;
    icons->SetActive(false);
    icons->Get<engine::Canvas>().order = kCanvasOrder;
    foot->entity().SetActive(false);
    const int score = plant->GetScore();
    const int change = score - std::exchange(previousScore, score);
    if (change != 0 && entity().IsActive())
        PlantsOnSceneCollection::Instance->OnPlantScoreSettled.Raise(*plant, change);
}

void SinglePlantInfoUI::OnLateUpdate()
{
    if (!showing)
        return;
    icons->SetPosition(Anchor());
    // A pot that hangs on a wall stands on nothing.
    foot->entity().SetActive(!plant->IsWallPlant());
    const Vec3 pot = plant->entity().Get<engine::Collider>().WorldBounds().Size();
    foot->size = {pot.x * kFootShade, foot->size.y, pot.z * kFootShade};
    scoreText->text = std::to_string(plant->GetScore());
    Light(sunlight, plant->GetSunlight() == plant->objectSO->sunlight);
    Light(humidity, plant->GetHumidity() == plant->objectSO->humidity);
    Light(star, plant->PlantHasBonusStar());
}

Vec3 SinglePlantInfoUI::Anchor() const
{
    return plant->entity().Position() + engine::kUp * (plant->Height() + kGapAbovePlant);
}

engine::Area SinglePlantInfoUI::OnScreen(const engine::View& view) const
{
    const Vec2 size = icons->Child(0).Get<engine::Rect>().ScreenArea().Size();
    const Vec2 foot(view.ToScreen(Anchor()));
    return {foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)};
}

void SinglePlantInfoUI::StepBack(bool behind)
{
    // The canvases of badges are ordered by their plants' distance; one of a higher order goes over them all, yet
    // under the carry handles.
    icons->Get<engine::Canvas>().order = kCanvasOrder + (plant->IsCarried() ? 1 : 0);
    float& alpha = icons->Get<engine::Opacity>().alpha;
    const float step = kFadeSpeed * engine::Time::Delta();
    alpha = glm::clamp(behind ? kBehind : 1, alpha - step, alpha + step);
}

void SinglePlantInfoUI::Light(const Slot& slot, bool lit)
{
    Entity& icon = *slot.icon->entity().Parent();
    if (icon.IsActiveSelf() == lit)
        return;
    icon.SetActive(lit);
    Animate(*icon.Parent()).ScaleTo(0.8F, 0.05F, engine::Ease::InOutSine).ScaleTo(1, 0.1F, engine::Ease::InOutSine);
}

} // namespace game
