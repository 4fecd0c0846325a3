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
#include "engine/ui/Tone.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/NeedLooks.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <algorithm>
#include <cmath>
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
/// The gold ring of a folded badge, and the room between it and the score.
constexpr float kRingWidth = 3;
constexpr float kRingRoom = 4;
/// Pixels between a ring beside its plant and the plant.
constexpr float kBeside = 4;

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

bool Beside(SinglePlantInfoUI::Form as)
{
    return as == SinglePlantInfoUI::Form::Left || as == SinglePlantInfoUI::Form::Right;
}

engine::Insets Mirrored(const engine::Insets& insets)
{
    return {insets.right, insets.top, insets.left, insets.bottom};
}

} // namespace

void SinglePlantInfoUI::OnCreate()
{
    padding = Tag().Get<engine::Layout>().padding;
    wishesPadding = wishes->Get<engine::Layout>().padding;
    style = Tag().Get<engine::Panel>().style;
    fill = Tag().Get<engine::Panel>().color;
    tailTop = notch->entity().LocalPosition().y;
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
    icons->Get<engine::Opacity>().alpha = 1;
    givingWay = false;
    Take(Form::Whole);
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
    icons->SetPosition(Foot(form));
    // Its score may have grown a digit.
    if (Leftwards(form)) {
        Tag().Get<engine::Rect>().pivot.x = Pivot(form);
        HangTail();
    }
    // A pot that hangs on a wall stands on nothing.
    foot->entity().SetActive(!plant->IsWallPlant());
    const Vec3 pot = plant->entity().Get<engine::Collider>().WorldBounds().Size();
    foot->size = {pot.x * kFootShade, foot->size.y, pot.z * kFootShade};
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

engine::Area SinglePlantInfoUI::OnScreen(const engine::View& view, Form as) const
{
    return Standing(Vec2(view.ToScreen(Foot(as))), as);
}

engine::Area SinglePlantInfoUI::Standing(Vec2 at, Form as) const
{
    const Vec2 size = SizeOf(as);
    const float bottom = Beside(as) ? at.y - size.y / 2 : at.y;
    const float left = at.x - size.x * Pivot(as);
    return {{left, bottom}, {left + size.x, bottom + size.y}};
}

engine::Area SinglePlantInfoUI::ScoreOnScreen() const
{
    return scoreText->entity().Get<engine::Rect>().ScreenArea();
}

engine::Area SinglePlantInfoUI::ScoreOnScreen(const engine::View& view, Form as) const
{
    // With wishes, it leads their row, or ends it; folded to it alone, the ring rounds it.
    const engine::Area tag = OnScreen(view, as);
    const Vec2 size = ScoreOnScreen().Size();
    const float left = Leftwards(as)                ? tag.max.x - padding.left * Scale() - size.x
                       : ShapeOf(as) != Shape::Bare ? tag.min.x + padding.left * Scale()
                                                    : tag.Center().x - size.x / 2;
    const float bottom = tag.Center().y - size.y / 2;
    return {{left, bottom}, {left + size.x, bottom + size.y}};
}

engine::Area SinglePlantInfoUI::WishesOnScreen(const engine::View& view, Form as) const
{
    if (ShapeOf(as) == Shape::Bare)
        return {};
    const engine::Area tag = OnScreen(view, as);
    const engine::Area score = ScoreOnScreen(view, as);
    const float scale = Scale();
    const float gap = Tag().Get<engine::Layout>().spacing * scale;
    const float bottom = tag.min.y + padding.bottom * scale;
    const float top = tag.max.y - padding.top * scale;
    if (!Leftwards(as))
        return {{score.max.x + gap, bottom}, {tag.max.x - padding.right * scale, top}};
    return {{tag.min.x + padding.right * scale, bottom}, {score.min.x - gap, top}};
}

std::array<SinglePlantInfoUI::Covers, SinglePlantInfoUI::kStillForms.size()>
SinglePlantInfoUI::StillForms(const engine::View& view) const
{
    const float scale = Scale();
    const Vec2 score = ScoreOnScreen().Size();
    const Vec2 from(view.ToScreen(Anchor()));
    const engine::Area body = BodyOnScreen(*plant, view);
    const float gap = Tag().Get<engine::Layout>().spacing * scale;
    // The tail hangs from the tag's foot, over its edge, down to where the badge stands.
    const Vec2 hangs = notch->entity().Get<engine::Rect>().Size() * scale;
    const float overlap = tailTop * scale;
    std::array<Covers, kStillForms.size()> forms{};
    for (std::size_t way = 0; way < kStillForms.size(); ++way) {
        const Form as = kStillForms[way];
        const Vec2 size = SizeOf(as);
        const float pivot = Pivot(as, size.x, score.x, scale);
        // Near the window's edge it comes in, its tail with it.
        const Vec2 at =
            from + IntoWindow({{from.x - size.x * pivot, from.y}, {from.x + size.x * (1 - pivot), from.y + size.y}},
                              from, body, view.size);
        // Leaning, it is told by slices from its root down to its tip, each as wide as it is there.
        const float root = at.x + TailRoot(as, size, pivot, scale);
        const float hangsFrom = at.y + overlap;
        std::array<engine::Area, kTailSlices> tail{};
        for (std::size_t slice = 0; slice < kTailSlices; ++slice) {
            const float upper = float(slice) / kTailSlices;
            const float lower = float(slice + 1) / kTailSlices;
            const float from = glm::mix(root, at.x, upper);
            const float to = glm::mix(root, at.x, lower);
            const float half = hangs.x / 2 * (1 - upper);
            tail[slice] = {{std::min(from, to) - half, hangsFrom - hangs.y * lower},
                           {std::max(from, to) + half, hangsFrom - hangs.y * upper}};
        }
        const float left = at.x - size.x * pivot;
        const engine::Area tag{{left, at.y}, {left + size.x, at.y + size.y}};
        const Shape shape = ShapeOf(as);
        const float scoreLeft = shape == Shape::Bare ? tag.Center().x - score.x / 2
                                : Leftwards(as)      ? tag.max.x - padding.left * scale - score.x
                                                     : tag.min.x + padding.left * scale;
        const float scoreBottom = tag.Center().y - score.y / 2;
        const engine::Area number{{scoreLeft, scoreBottom}, {scoreLeft + score.x, scoreBottom + score.y}};
        const float bottom = at.y + padding.bottom * scale;
        const float top = at.y + size.y - padding.top * scale;
        const engine::Area wished =
            Leftwards(as) ? engine::Area{{tag.min.x + padding.right * scale, bottom}, {number.min.x - gap, top}}
                          : engine::Area{{number.max.x + gap, bottom}, {tag.max.x - padding.right * scale, top}};
        forms[way] = {tag, number, shape == Shape::Bare ? engine::Area{} : wished, tail};
    }
    return forms;
}

float SinglePlantInfoUI::TailRoot(Form as, Vec2 size, float pivot, float scale) const
{
    const float left = -size.x * pivot;
    const float right = size.x * (1 - pivot);
    // Clear of the tag's round ends; a ring has only its middle.
    const float keep =
        std::min(style.radius * scale, size.y / 2) + notch->entity().Get<engine::Rect>().Size().x * scale / 2;
    if (ShapeOf(as) == Shape::Bare || left + keep > right - keep)
        return (left + right) / 2;
    return glm::clamp(0.0F, left + keep, right - keep);
}

void SinglePlantInfoUI::HangTail()
{
    const float scale = Scale();
    auto& tag = Tag().Get<engine::Rect>();
    const float root = TailRoot(form, tag.Size() * scale, tag.pivot.x, scale) / scale;
    // Its tip stays under where the badge stands, over the plant: from a root to one side it leans that way, and it
    // stretches to reach.
    const float length = notch->entity().Get<engine::Rect>().Size().y;
    const float reach = std::hypot(root, length);
    Entity& tail = notch->entity();
    tail.SetLocalPosition({root, tailTop, 0});
    tail.SetLocalEuler({0, 0, glm::degrees(std::atan2(-root, length))});
    tail.SetLocalScale({1, length <= 0 ? 1 : reach / length, 1});
}

float SinglePlantInfoUI::Pivot(Form as) const
{
    return Pivot(as, SizeOf(as).x, ScoreOnScreen().Size().x, Scale());
}

float SinglePlantInfoUI::Pivot(Form as, float width, float score, float scale) const
{
    if (!Leftwards(as) || as == Form::ScoreLast)
        return 0.5F;
    // Its score stands where it stands with the wishes on the right: as far from the tag's right edge as it is from
    // the left edge there.
    return width <= 0 ? 0.5F : 1.5F - (2 * padding.left * scale + score) / width;
}

SinglePlantInfoUI::Shape SinglePlantInfoUI::ShapeOf(Form as)
{
    return ShowsWishes(as) ? Shape::AllWishes : Shape::Bare;
}

Vec2 SinglePlantInfoUI::SizeOf(Form as) const
{
    // Only one shape is laid out at a time; the others keep the size they had when last laid out.
    const Vec2 current = Tag().Get<engine::Rect>().ScreenArea().Size();
    const Shape now = ShapeOf(form);
    const Shape wanted = ShapeOf(as);
    if (wanted == now)
        return current;
    const Vec2 known = sizes[std::size_t(wanted)];
    if (known.x > 0 || wanted != Shape::Bare)
        return known;
    // Before it has been laid out folded, it is as wide as its score and the room round it.
    const float side = std::min(padding.left, padding.right) * Scale();
    return {ScoreOnScreen().Size().x + 2 * side, current.y};
}

float SinglePlantInfoUI::Scale() const
{
    auto& laidOut = Tag().Get<engine::Rect>();
    return laidOut.Size().y <= 0 ? 1 : laidOut.ScreenArea().Size().y / laidOut.Size().y;
}

void SinglePlantInfoUI::ShowStill(Form as, bool behind, bool givesWay)
{
    Take(as);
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
    Take(Form::Whole);
    icons->Get<engine::Canvas>().order = kCanvasOrder + 1;
    icons->Get<engine::Opacity>().alpha = 1;
    givingWay = false;
    Fade(1);
}

void SinglePlantInfoUI::ShowCarried(Form as, bool under)
{
    Take(as);
    // One of a higher order goes over all the others, the one pointed at too, yet under the carry handles.
    icons->Get<engine::Canvas>().order = kCanvasOrder + (under ? -1 : 2);
    icons->Get<engine::Opacity>().alpha = 1;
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

void SinglePlantInfoUI::Take(Form as)
{
    const Shape shape = ShapeOf(as);
    // Gold rings the carried plant's alone.
    const bool gold = shape == Shape::Bare && plant->IsCarried();
    if (as == form && gold == golden)
        return;
    if (shape != ShapeOf(form))
        sizes[std::size_t(ShapeOf(form))] = Tag().Get<engine::Rect>().ScreenArea().Size();
    wishes->SetActive(shape == Shape::AllWishes);
    // The wishes go before the score or after it, each edge keeping the room that it has on the other side.
    const bool leftwards = Leftwards(as);
    if ((&Tag().Child(0) == wishes.Get()) != leftwards)
        wishes->SetSiblingIndex(leftwards ? 0 : 1);
    wishes->Get<engine::Layout>().padding = leftwards ? Mirrored(wishesPadding) : wishesPadding;
    // Round the score alone; a gold ring leaves more room inside its edge.
    const float side = std::min(padding.left, padding.right) + (gold ? kRingRoom : 0);
    Tag().Get<engine::Layout>().padding = leftwards ? Mirrored(padding)
                                          : shape != Shape::Bare
                                              ? padding
                                              : engine::Insets{side, padding.top, side, padding.bottom};
    engine::PanelStyle& look = Tag().Get<engine::Panel>().style;
    look = style;
    if (gold) {
        look.borderWidth = kRingWidth;
        look.borderColor = engine::Tone("goldDark").color;
    }
    golden = gold;
    form = as;
    auto& rect = Tag().Get<engine::Rect>();
    rect.pivot = {Pivot(as), Beside(as) ? 0.5F : 0};
    // Beside its plant, it is plainly its own.
    notch->entity().SetActive(!Beside(as));
    HangTail();
    icons->SetPosition(Foot(as));
}

Vec3 SinglePlantInfoUI::Foot(Form as) const
{
    if (!engine::Camera::Main)
        return Anchor();
    const engine::View view = engine::Camera::Main->GetView();
    Vec3 at = view.ToScreen(Anchor());
    const engine::Area body = BodyOnScreen(*plant, view);
    if (Beside(as)) {
        // Level with the top of its plant, just clear of it on the screen.
        const Vec3 top = view.ToScreen(plant->entity().Position() + engine::kUp * plant->Height());
        const float reach = SizeOf(Form::Ring).x / 2 + kBeside;
        at = {as == Form::Right ? body.max.x + reach : body.min.x - reach, top.y, top.z};
    }
    // Whole inside the window, however near its edge the plant stands.
    const Vec2 by = IntoWindow(Standing(Vec2(at), as), Vec2(at), body, view.size);
    if (!Beside(as) && by == Vec2(0))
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
