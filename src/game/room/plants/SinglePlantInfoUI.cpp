#include "game/room/plants/SinglePlantInfoUI.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/NeedLooks.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float kGapAbovePlant = 0.2F;
/// A badge that another covers in part is drawn this faint; it fades so far, or back, in a twelfth of a second.
constexpr float kBehind = 0.5F;
constexpr float kFadeSpeed = 6;
/// One that gives way to the plant in the hand is drawn this faint, its score too: a ghost that the plant shows
/// through, still there to be read by one who looks for it.
constexpr float kGivenWay = 0.2F;
/// How much wider than the pot its shade is.
constexpr float kFootShade = 1.5F;
/// The floor within a carried plant's reach, tinted: a cool grey, or gold like the star once a friend stands inside.
const engine::Color kReachAlone = engine::Color::Hex(0x9fb0e0, 0.45F);
const engine::Color kReachWithFriend = engine::Color::Hex(0xffc93a, 0.6F);
/// Pixels kept between a badge and the window's edges, for its shadow.
constexpr float kFromTheEdge = 6;

/// How far a badge drawn at an area, standing at a point, must move to lie whole inside the window. It stands over
/// some of its plant still, and a plant out of the window keeps its badge out of it too.
Vec2 IntoWindow(const engine::Area& drawn, Vec2 at, const engine::Area& plant, engine::Int2 window)
{
    const Vec2 low(kFromTheEdge);
    const Vec2 high = Vec2(window) - kFromTheEdge;
    if (plant.Within({low, high}).IsEmpty())
        return Vec2(0);
    Vec2 by(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (drawn.max[axis] > high[axis])
            by[axis] = high[axis] - drawn.max[axis];
        else if (drawn.min[axis] < low[axis])
            by[axis] = low[axis] - drawn.min[axis];
        by[axis] =
            glm::clamp(at[axis] + by[axis], std::min(at[axis], plant.min[axis]), std::max(at[axis], plant.max[axis])) -
            at[axis];
    }
    return by;
}

/// What a tag of a size covers on the screen, standing at a point: over it, reaching as far to either side.
engine::Area Standing(Vec2 at, Vec2 size)
{
    return {{at.x - size.x / 2, at.y}, {at.x + size.x / 2, at.y + size.y}};
}

} // namespace

void SinglePlantInfoUI::OnCreate()
{
    style = Tag().Get<engine::Panel>().style;
    fill = Tag().Get<engine::Panel>().color;
    icons->SetActive(false);
    foot->entity().SetActive(false);
    reach->entity().SetActive(false);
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
    icons->SetPosition(Foot());
}

void SinglePlantInfoUI::HidePlantInfo()
{
    showing = false;
    icons->SetActive(false);
    icons->Get<engine::Canvas>().order = kCanvasOrder;
    icons->Get<engine::Opacity>().alpha = 1;
    givingWay = false;
    foot->entity().SetActive(false);
    reach->entity().SetActive(false);
    const int score = plant->GetScore();
    const int change = score - std::exchange(previousScore, score);
    if (change != 0 && entity().IsActive())
        PlantsOnSceneCollection::Instance->OnPlantScoreSettled.Raise(*plant, change);
}

void SinglePlantInfoUI::OnLateUpdate()
{
    if (!showing)
        return;
    icons->SetPosition(Foot());
    // A pot that hangs on a wall stands on nothing.
    foot->entity().SetActive(!plant->IsWallPlant());
    const Vec3 pot = plant->entity().Get<engine::Collider>().WorldBounds().Size();
    foot->size = {pot.x * kFootShade, foot->size.y, pot.z * kFootShade};
    reach->entity().SetActive(plant->IsCarried() && !plant->IsWallPlant());
    reach->color = plant->PlantHasBonusStar() ? kReachWithFriend : kReachAlone;
    shownScore = plant->GetScore();
    scoreText->text = std::to_string(shownScore);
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
    return Standing(Vec2(view.ToScreen(Foot())), Tag().Get<engine::Rect>().ScreenArea().Size());
}

engine::Area SinglePlantInfoUI::ScoreOnScreen() const
{
    return scoreText->entity().Get<engine::Rect>().ScreenArea();
}

engine::Area SinglePlantInfoUI::TailOnScreen() const
{
    return notch->entity().Get<engine::Rect>().ScreenArea();
}

engine::Area SinglePlantInfoUI::TailOnScreen(const engine::View& view) const
{
    // Where it is drawn, moved with the tag to where that stands in the view.
    const engine::Area drawn = TailOnScreen();
    const Vec2 by = OnScreen(view).min - Tag().Get<engine::Rect>().ScreenArea().min;
    return {drawn.min + by, drawn.max + by};
}

void SinglePlantInfoUI::ShowStill(bool behind, bool givesWay)
{
    // The canvases of badges are ordered by their plants' distance.
    icons->Get<engine::Canvas>().order = kCanvasOrder;
    const float step = kFadeSpeed * engine::Time::Delta();
    Fade(glm::clamp(behind ? kBehind : 1, alpha - step, alpha + step));
    givingWay = givesWay;
    float& whole = icons->Get<engine::Opacity>().alpha;
    whole = glm::clamp(givesWay ? kGivenWay : 1, whole - step, whole + step);
}

void SinglePlantInfoUI::ShowPointedAt()
{
    icons->Get<engine::Canvas>().order = kCanvasOrder + 1;
    icons->Get<engine::Opacity>().alpha = 1;
    givingWay = false;
    Fade(1);
}

void SinglePlantInfoUI::ShowCarried()
{
    // One of a higher order goes over all the others, the one pointed at too, yet under the carry handles.
    icons->Get<engine::Canvas>().order = kCanvasOrder + 2;
    icons->Get<engine::Opacity>().alpha = 1;
    givingWay = false;
    Fade(1);
}

void SinglePlantInfoUI::Fade(float to)
{
    alpha = to;
    wishes->Get<engine::Opacity>().alpha = to;
    auto& panel = Tag().Get<engine::Panel>();
    panel.color.a = fill.a * to;
    panel.style.gradient.a = style.gradient.a * to;
    panel.style.borderColor.a = style.borderColor.a * to;
    panel.style.shadowColor.a = style.shadowColor.a * to;
    notch->color.a = to;
}

Vec3 SinglePlantInfoUI::Foot() const
{
    if (!engine::Camera::Main)
        return Anchor();
    const engine::View view = engine::Camera::Main->GetView();
    const Vec3 at = view.ToScreen(Anchor());
    // Whole inside the window, however near its edge the plant stands.
    const Vec2 by = IntoWindow(Standing(Vec2(at), Tag().Get<engine::Rect>().ScreenArea().Size()), Vec2(at),
                               BodyOnScreen(*plant, view), view.size);
    if (by == Vec2(0))
        return Anchor();
    return view.ToWorld(at + Vec3(by, 0));
}

Entity& SinglePlantInfoUI::Tag() const
{
    return icons->Child(0);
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
