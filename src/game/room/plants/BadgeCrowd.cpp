#include "game/room/plants/BadgeCrowd.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/room/carry/CarryNeighbours.h"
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

/// Whether a badge covers more than a share of what a plant spans.
bool Covers(const engine::Area& badge, const engine::Area& plant, float share)
{
    const auto size = [](const engine::Area& area) { return area.IsEmpty() ? 0 : area.Size().x * area.Size().y; };
    return size(badge.Within(plant)) > size(plant) * share;
}

/// A nearer badge that would cover so much of a farther plant folds to its score; one that still covers a little of it
/// pales over it.
constexpr float kFoldOver = 1.0F / 3;
constexpr float kPaleOver = 1.0F / 8;

} // namespace

engine::Area BodyOnScreen(const Plant& plant, const engine::View& view)
{
    engine::Bounds body = plant.entity().Get<engine::Collider>().WorldBounds();
    body.Enclose(plant.foliage->Get<engine::Collider>().WorldBounds());
    return BoxOnScreen(body, view);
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
    struct Shown {
        SinglePlantInfoUI* badge;
        engine::Area body;
        float depth;
        bool folded = false;
        engine::Area area{};
        /// Its score as it would stand whole, and as it stands in the form taken.
        engine::Area wholeScore{}, score{};
    };
    std::vector<Shown> still;
    std::vector<engine::Area> plants;
    std::vector<float> depths;
    for (const Ref<Plant>& placed : PlantsOnSceneCollection::Instance->collection) {
        // The carried plant is in none of the lists of placed ones, and those of the floor not shown are hidden.
        if (!placed || !placed->entity().IsActive())
            continue;
        plants.push_back(BodyOnScreen(*placed, view));
        depths.push_back(view.ToScreen(placed->entity().Position()).z);
        if (auto* badge = placed->entity().FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing())
            still.push_back({badge, plants.back(), view.ToScreen(placed->entity().Position()).z});
    }
    const Plant* carried = MovementSystem::Instance->GetMovingPlant();
    const std::optional<engine::Area> inHand =
        carried ? std::optional(BodyOnScreen(*carried, view)) : std::optional<engine::Area>();
    const auto onTheCarried = [&](const engine::Area& area) { return inHand && Meet(*inHand, area); };

    // The player must see the plant behind a nearer badge and what it scores: a badge that would hide either folds to
    // its score. Whether to fold is weighed on the badges whole, so that folding one changes nothing of what is
    // weighed. A badge pales where it meets a nearer one, or the plant in the hand, which shows through it.
    using Form = SinglePlantInfoUI::Form;
    for (Shown& mine : still)
        mine.wholeScore = mine.badge->ScoreOnScreen(view, Form::Whole);
    for (Shown& mine : still) {
        const engine::Area whole = mine.badge->OnScreen(view, Form::Whole);
        mine.folded = std::ranges::any_of(still, [&](const Shown& other) {
            return other.depth > mine.depth && (Meet(other.wholeScore, whole) || Covers(whole, other.body, kFoldOver));
        });
        mine.area = mine.badge->OnScreen(view, mine.folded ? Form::Ring : Form::Whole);
    }
    // Where a nearer one, even folded, lies over a farther one's score, the farther folds too, round its score.
    for (Shown& mine : still) {
        if (!mine.folded && std::ranges::any_of(still, [&](const Shown& other) {
                return other.depth < mine.depth && Meet(other.area, mine.wholeScore);
            })) {
            mine.folded = true;
            mine.area = mine.badge->OnScreen(view, Form::Ring);
        }
        mine.score = mine.folded ? mine.badge->ScoreOnScreen(view, Form::Ring) : mine.wholeScore;
    }
    // A nearer one that still covers some of a farther plant, or its score, pales over it too, so that they show
    // through.
    for (const Shown& mine : still)
        mine.badge->ShowStill(mine.folded,
                              onTheCarried(mine.area) || std::ranges::any_of(still, [&](const Shown& other) {
                                  if (other.depth < mine.depth)
                                      return Meet(other.area, mine.area);
                                  return other.depth > mine.depth &&
                                         (Covers(mine.area, other.body, kPaleOver) || Meet(mine.area, other.score));
                              }));

    // The carried plant's own would hide what it is carried to: its neighbours, and what they score. Folded, it keeps
    // its score and leaves its wishes to the needs card. Where the ring would still cover a badge, it stands beside the
    // top of its own plant, never on it; where every way it would cover one, it takes the one that leaves the scores
    // clear, and only where none does is it drawn under the others.
    auto* mine = carried ? carried->entity().FindInChildren<SinglePlantInfoUI>() : nullptr;
    if (!mine || !mine->IsShowing())
        return;
    const auto meetsBadge = [&](const engine::Area& area) {
        return std::ranges::any_of(still, [&](const Shown& other) { return Meet(other.area, area); });
    };
    const auto meetsScore = [&](const engine::Area& area) {
        return std::ranges::any_of(still, [&](const Shown& other) { return Meet(other.score, area); });
    };
    const auto meetsPlant = [&](const engine::Area& area) {
        return std::ranges::any_of(plants, [&](const engine::Area& plant) { return Meet(plant, area); });
    };
    const engine::Area whole = mine->OnScreen(view, Form::Whole);
    if (!meetsBadge(whole) && !meetsPlant(whole)) {
        mine->ShowCarried(Form::Whole, false);
        return;
    }
    // A ring's size is known once it has been laid out.
    if (mine->GetForm() == Form::Whole)
        mine->ShowCarried(Form::Ring, false);
    constexpr Form kWays[] = {Form::Ring, Form::Right, Form::Left};
    const auto first = [&](auto&& fits) { return std::ranges::find_if(kWays, fits); };
    const engine::Area areas[] = {mine->OnScreen(view, kWays[0]), mine->OnScreen(view, kWays[1]),
                                  mine->OnScreen(view, kWays[2])};
    const auto area = [&](Form as) { return areas[std::ranges::find(kWays, as) - std::begin(kWays)]; };
    // The ring may lie over a little of a neighbour, as over its leaves; over much of it, a way beside is better. Of
    // a plant behind the carried one, about its middle, only what rises over it shows, just where the ring would be.
    const float carriedDepth = view.ToScreen(carried->entity().Position()).z;
    const auto coversPlant = [&](const engine::Area& area) {
        for (std::size_t at = 0; at < plants.size(); ++at) {
            const engine::Area& plant = plants[at];
            const bool behind =
                depths[at] > carriedDepth && inHand->min.x <= plant.Center().x && inHand->max.x >= plant.Center().x;
            if (behind ? Meet(area, plant) : Covers(area, plant, kFoldOver))
                return true;
        }
        return false;
    };
    const Form* way = first([&](Form as) {
        return !meetsBadge(area(as)) && (as == Form::Ring ? !coversPlant(area(as)) : !meetsPlant(area(as)));
    });
    if (way == std::end(kWays))
        way = first([&](Form as) { return !meetsBadge(area(as)) && !coversPlant(area(as)); });
    if (way == std::end(kWays))
        way = first([&](Form as) { return !meetsBadge(area(as)); });
    if (way == std::end(kWays))
        way = first([&](Form as) { return !meetsScore(area(as)); });
    if (way == std::end(kWays))
        mine->ShowCarried(Form::Ring, true);
    else
        mine->ShowCarried(*way, false);
}

} // namespace game
