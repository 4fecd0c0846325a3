#include "game/room/plants/BadgeCrowd.h"

#include "engine/input/Devices.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace game {

namespace {

bool Meet(const engine::Area& a, const engine::Area& b)
{
    return !a.Within(b).IsEmpty();
}

/// Whether an area meets the round that fills a box: the outline of a plant, or of most things, which leaves the
/// corners of its box on the screen clear.
bool MeetsTheRound(const engine::Area& area, const engine::Area& box)
{
    if (area.IsEmpty() || box.IsEmpty())
        return false;
    const Vec2 middle = box.Center();
    const Vec2 half = glm::max(box.Size() / 2.0F, Vec2(1));
    const Vec2 nearest = glm::clamp(middle, area.min, area.max);
    return glm::length((nearest - middle) / half) <= 1;
}

/// Pixels into the outline of the plant in the hand that a badge must reach before it gives way to it; it comes back
/// only once clear of that outline, so that a plant carried along its edge does not make it blink.
constexpr float kGiveWayDepth = 8;

/// Whether a still badge's part that covers `part` on the screen reaches so far into the outline of the plant in the
/// hand, which covers the box `carried`, that the badge gives way to it, all but gone.
bool GivesWayTo(const engine::Area& part, const engine::Area& carried)
{
    return MeetsTheRound(part, carried.Grown(-kGiveWayDepth));
}

/// A still plant's badge as it stands on the screen.
struct Shown {
    SinglePlantInfoUI* badge;
    engine::Area body, tag, score, tail;
    float depth;

    /// Whether the tag or its tail reaches into the outline of the plant in the hand, which covers a box on the
    /// screen, so far that it gives way to it; or, where it has, still meets that outline at all.
    bool Into(const engine::Area& carried) const
    {
        const auto meets = [&](const engine::Area& part) {
            return badge->GivesWay() ? MeetsTheRound(part, carried) : GivesWayTo(part, carried);
        };
        return meets(tag) || meets(tail);
    }
};

/// The nearest still plant whose body or badge lies under the pointer, unless the thing in the hand does.
const Shown* PointedAt(const std::vector<Shown>& still, Vec2 pointer, const std::optional<engine::Area>& inHand)
{
    if (inHand && inHand->Contains(pointer))
        return nullptr;
    const Shown* nearest = nullptr;
    for (const Shown& mine : still)
        if ((mine.body.Contains(pointer) || mine.tag.Contains(pointer)) && (!nearest || mine.depth < nearest->depth))
            nearest = &mine;
    return nearest;
}

} // namespace

bool MeetsTheOutline(const SinglePlantInfoUI& badge, const engine::Area& carried, const engine::View& view)
{
    return MeetsTheRound(badge.OnScreen(view), carried) || MeetsTheRound(badge.TailOnScreen(view), carried);
}

engine::Area BodyOnScreen(const Plant& plant, const engine::View& view, Vec3 moved)
{
    engine::Bounds body = plant.entity().Get<engine::Collider>().WorldBounds();
    body.Enclose(plant.foliage->Get<engine::Collider>().WorldBounds());
    return BoxOnScreen(body, view, moved);
}

void BadgeCrowd::OnStart()
{
    // Badges show while something is carried, and while the player has them shown with nothing in the hand: the same
    // events show and hide them.
    MovementSystem& movement = *MovementSystem::Instance;
    for (Event<>* start : {&movement.OnStartMovingPlant, &movement.OnStartMovingLamp_Humidifier})
        start->Subscribe(this, [this] { shown = true; });
    for (Event<>* stop : {&movement.OnStopMovingPlant, &movement.OnStopMovingLamp_Humidifier})
        stop->Subscribe(this, [this] { shown = false; });
}

void BadgeCrowd::OnLateUpdate()
{
    if (!shown || !engine::Camera::Main || !PlantsOnSceneCollection::Instance || !MovementSystem::Instance)
        return;
    const engine::View view = engine::Camera::Main->GetView();
    // What is in the hand, a plant, a lamp or anything else, stays in view.
    const Plant* carried = MovementSystem::Instance->GetMovingPlant();
    const IMovable* thing = MovementSystem::Instance->Carried();
    std::optional<engine::Area> inHand;
    if (carried)
        inHand = BodyOnScreen(*carried, view);
    else if (const engine::Area body = thing ? BodyOnScreen(thing->entity(), view, Vec3(0)) : engine::Area{};
             !body.IsEmpty())
        inHand = body;
    if (auto* mine = carried ? carried->entity().FindInChildren<SinglePlantInfoUI>() : nullptr;
        mine && mine->IsShowing())
        mine->ShowCarried();

    std::vector<Shown> still;
    for (const Ref<Plant>& placed : PlantsOnSceneCollection::Instance->collection) {
        // The carried plant is in none of the lists of placed ones, and those of the floor not shown are hidden.
        if (!placed || !placed->entity().IsActive())
            continue;
        if (auto* badge = placed->entity().FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing())
            still.push_back({badge, BodyOnScreen(*placed, view), badge->OnScreen(view), badge->ScoreOnScreen(),
                             badge->TailOnScreen(), view.ToScreen(placed->entity().Position()).z});
    }
    // Only one over a carried thing pales, as that thing is what the player is looking at, unless its score lies on a
    // farther score: two scores read through each other are neither of them read, and the nearer is.
    const auto pales = [&](const Shown& mine) {
        return inHand && Meet(*inHand, mine.tag) && std::ranges::none_of(still, [&](const Shown& other) {
                   return other.depth > mine.depth && Meet(mine.score, other.score);
               });
    };
    const Shown* pointed = PointedAt(still, engine::Devices::Get().PointerPosition(), inHand);
    for (const Shown& mine : still)
        if (&mine == pointed)
            mine.badge->ShowPointedAt();
        else
            mine.badge->ShowStill(pales(mine), carried && mine.Into(*inHand));
}

} // namespace game
