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
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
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

/// How much of what a plant spans a badge covers, as a share.
float ShareOf(const engine::Area& badge, const engine::Area& plant)
{
    const float whole = plant.Extent();
    return whole <= 0 ? 0 : badge.Within(plant).Extent() / whole;
}

/// Whether a badge covers more than a share of what a plant spans.
bool Covers(const engine::Area& badge, const engine::Area& plant, float share)
{
    return badge.Within(plant).Extent() > plant.Extent() * share;
}

/// A nearer badge that would cover so much of a farther plant costs the player some of that plant.
constexpr float kFoldOver = 1.0F / 3;

/// The forms a still plant's badge may take, and what each costs the player: one with its wishes on the other side, or
/// its score at the end, looks a little less settled; one folded to its score has lost all three wishes. So a badge
/// folds only where every whole form would hide another's score or wishes: a farther plant is still known by what
/// shows of it round a whole badge, but a wish folded away is not read at all. A badge never keeps some of its wishes
/// and drops the others, which would read as the ones met; folded, it is read whole by pointing at its plant.
constexpr auto kStillForms = SinglePlantInfoUI::kStillForms;
constexpr float kFormCost[] = {0, 1, 38, 2};
static_assert(std::size(kFormCost) == kStillForms.size());
/// What it costs where a badge lies over another's score, over its wishes, or over a third of a farther plant. A
/// folded badge is clearer than one whose wishes hide under another; a few plants a third hidden cost less than the
/// fold. A score hidden costs up to twice as much again as the share of it
/// covered.
constexpr float kScoreHidden = 100;
constexpr float kWishesHidden = 40;
constexpr float kPlantHidden = 12;
/// What it costs where a badge lies over the plant in the hand, for each share of it covered: the player is looking at
/// that plant, so a badge would rather fold or reach the other way than lie across it, though not hide a score.
constexpr float kCarriedHidden = 100;
/// What it costs where a badge would give way to the plant in the hand: all but gone, it is harder to read than one
/// folded to its score.
constexpr float kGivenWay = 42;
/// Pixels past its edge that a tag's shadow darkens.
constexpr float kShadow = 3;
/// Pixels into the outline of the plant in the hand that a badge must reach before it gives way to it; it comes back
/// only once clear of that outline, so that a plant carried along its edge does not make it blink.
constexpr float kGiveWayDepth = 8;
/// Pixels that what the forms hang on may move and leave them as they were, and how far what a form costs may change.
constexpr float kSway = 2;
constexpr float kCostSway = 1;
/// Enough for a crowd to settle: each round only a few badges change.
constexpr int kRounds = 6;
/// So many badges that could meet are weighed in every set of forms they could take; more, one or two at a time first.
constexpr std::size_t kWeighedTogether = 6;
/// Forms tried in a crowd before it takes the cheapest set found.
constexpr int kSearched = 5000;

/// A still plant's badge, and what it covers on the screen in each form it may take.
struct Shown {
    SinglePlantInfoUI* badge;
    engine::Area body;
    float depth;
    struct Way {
        engine::Area tag, score, wishes;
        std::array<engine::Area, SinglePlantInfoUI::kTailSlices> tail;
        /// Whether what it draws lies over an area.
        bool Over(const engine::Area& area) const
        {
            return Meet(tag, area) ||
                   std::ranges::any_of(tail, [&](const engine::Area& part) { return Meet(part, area); });
        }
        /// Whether it reaches into the outline of the plant in the hand, which covers a box on the screen, so far that
        /// it gives way to it; or, where it has, still meets that outline at all.
        bool Into(const engine::Area& carried, bool givingWay) const
        {
            const auto meets = [&](const engine::Area& part) {
                return givingWay ? MeetsTheRound(part, carried) : GivesWayTo(part, carried);
            };
            return meets(tag) || std::ranges::any_of(tail, meets);
        }
    };
    Way ways[std::size(kStillForms)]{};
    /// What each form costs alone: its own cost, and that of lying over the carried plant.
    float alone[std::size(kStillForms)]{};
    /// The form taken.
    std::size_t way = 0;
    /// The others it could meet in any form.
    std::vector<Shown*> near;

    const Way& Taken() const { return ways[way]; }
    /// What it covers in any form.
    engine::Area Reach() const
    {
        engine::Area reach = body;
        for (const Way& as : ways)
            for (std::size_t part = 0; part <= as.tail.size(); ++part)
                if (const engine::Area& drawn = part == 0 ? as.tag : as.tail[part - 1]; !drawn.IsEmpty())
                    reach = {glm::min(reach.min, drawn.min), glm::max(reach.max, drawn.max)};
        return reach;
    }
};

/// How much of an area what a badge draws covers, as a share: of a score, where a crowd leaves no way to keep every
/// score clear, the less of each that is hidden, the more of it is read.
float ShareCovered(const Shown::Way& over, const engine::Area& area)
{
    float covered = ShareOf(over.tag, area);
    for (const engine::Area& part : over.tail)
        covered += ShareOf(part, area);
    return std::min(1.0F, covered);
}

/// What the player loses where a nearer badge is drawn over a farther one and its plant.
float Between(const Shown& nearer, const Shown& farther)
{
    const Shown::Way& over = nearer.Taken();
    const Shown::Way& under = farther.Taken();
    // Wishes are read with their score: with it hidden they are as good as lost, and only add to what lies in a heap.
    const bool scoreHidden = over.Over(under.score);
    const bool wishesLost = !under.wishes.IsEmpty() && (scoreHidden || over.Over(under.wishes));
    return (scoreHidden ? kScoreHidden * (1 + ShareCovered(over, under.score)) : 0) + (wishesLost ? kWishesHidden : 0) +
           (Covers(over.tag, farther.body, kFoldOver) ? kPlantHidden : 0);
}

float Pair(const Shown& a, const Shown& b)
{
    return a.depth < b.depth ? Between(a, b) : Between(b, a);
}

/// The badges that could meet, or lie over one another's plants, in whatever forms they take: each group is weighed
/// alone.
std::vector<std::vector<Shown*>> Groups(std::vector<Shown>& still)
{
    std::vector<std::size_t> leader(still.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](std::size_t at) {
        while (leader[at] != at)
            at = leader[at] = leader[leader[at]];
        return at;
    };
    std::vector<engine::Area> reach;
    for (const Shown& mine : still)
        reach.push_back(mine.Reach());
    for (std::size_t at = 0; at < still.size(); ++at)
        for (std::size_t next = at + 1; next < still.size(); ++next)
            if (Meet(reach[at], reach[next])) {
                leader[find(at)] = find(next);
                still[at].near.push_back(&still[next]);
                still[next].near.push_back(&still[at]);
            }
    std::vector<std::vector<Shown*>> groups(still.size());
    for (std::size_t at = 0; at < still.size(); ++at)
        groups[find(at)].push_back(&still[at]);
    std::erase_if(groups, [](const std::vector<Shown*>& group) { return group.empty(); });
    return groups;
}

constexpr std::size_t kForms = kStillForms.size();

/// A group of badges that could meet, the farthest first, and what each pair of them that could meet costs in each pair
/// of their forms, weighed once.
struct Crowd {
    struct Pairing {
        std::size_t with;
        /// By this badge's form, then the other's.
        std::array<float, kForms * kForms> cost;
    };
    std::vector<Shown*> badges;
    /// For each badge, the others it could meet.
    std::vector<std::vector<Pairing>> pairs;

    explicit Crowd(std::vector<Shown*> group) : badges(std::move(group)), pairs(badges.size())
    {
        for (std::size_t a = 0; a < badges.size(); ++a)
            for (std::size_t b = a + 1; b < badges.size(); ++b) {
                if (std::ranges::find(badges[a]->near, badges[b]) == badges[a]->near.end())
                    continue;
                Pairing& ab = pairs[a].emplace_back(Pairing{b, {}});
                Pairing& ba = pairs[b].emplace_back(Pairing{a, {}});
                for (std::size_t asA = 0; asA < kForms; ++asA)
                    for (std::size_t asB = 0; asB < kForms; ++asB) {
                        badges[a]->way = asA;
                        badges[b]->way = asB;
                        ab.cost[asA * kForms + asB] = ba.cost[asB * kForms + asA] = Pair(*badges[a], *badges[b]);
                    }
            }
    }

    /// What a badge costs in a form, with the others as they are.
    float CostOf(std::size_t at, std::size_t way, const std::vector<std::size_t>& ways) const
    {
        float cost = badges[at]->alone[way];
        for (const Pairing& pair : pairs[at])
            cost += pair.cost[way * kForms + ways[pair.with]];
        return cost;
    }

    float Total(const std::vector<std::size_t>& ways) const
    {
        float total = 0;
        for (std::size_t at = 0; at < badges.size(); ++at) {
            total += badges[at]->alone[ways[at]];
            for (const Pairing& pair : pairs[at])
                if (pair.with > at)
                    total += pair.cost[ways[at] * kForms + ways[pair.with]];
        }
        return total;
    }

    /// One badge at a time, then two where they meet, as one may give way only if the other does, each taking the
    /// forms that cost least with the others as they are, until none changes.
    void Settle(std::vector<std::size_t>& ways) const
    {
        for (int round = 0; round < kRounds; ++round) {
            bool changed = false;
            for (std::size_t at = 0; at < badges.size(); ++at) {
                std::size_t best = ways[at];
                float least = CostOf(at, best, ways);
                for (std::size_t way = 0; way < kForms; ++way)
                    if (const float cost = CostOf(at, way, ways); cost < least) {
                        least = cost;
                        best = way;
                    }
                changed |= std::exchange(ways[at], best) != best;
            }
            for (std::size_t a = 0; a < badges.size(); ++a)
                for (const Pairing& pair : pairs[a]) {
                    const std::size_t b = pair.with;
                    if (b < a)
                        continue;
                    const std::size_t was[] = {ways[a], ways[b]};
                    const auto both = [&] {
                        return CostOf(a, ways[a], ways) + CostOf(b, ways[b], ways) -
                               pair.cost[ways[a] * kForms + ways[b]];
                    };
                    float least = both();
                    std::size_t best[] = {was[0], was[1]};
                    for (std::size_t set = 0; set < kForms * kForms; ++set) {
                        ways[a] = set % kForms;
                        ways[b] = set / kForms;
                        if (const float cost = both(); cost < least) {
                            least = cost;
                            best[0] = ways[a];
                            best[1] = ways[b];
                        }
                    }
                    ways[a] = best[0];
                    ways[b] = best[1];
                    changed |= best[0] != was[0] || best[1] != was[1];
                }
            if (!changed)
                return;
        }
    }

    /// The cheapest set of forms found, going through the sets badge by badge, each in the form that costs least with
    /// those before it first, and leaving a set as soon as it would cost more than the cheapest so far, even with every
    /// badge after in its cheapest form with those before it. It starts from the ways given; a large crowd stops
    /// looking after so many steps.
    void Search(std::vector<std::size_t>& best) const
    {
        using Costs = std::array<float, kForms>;
        const std::size_t count = badges.size();
        float least = Total(best);
        // What each form of a badge costs with those before it in the forms they have taken.
        std::vector<Costs> with(count);
        for (std::size_t at = 0; at < count; ++at)
            std::ranges::copy(badges[at]->alone, with[at].begin());
        std::vector<std::size_t> ways(count);
        int steps = kSearched;
        const auto look = [&](auto&& self, std::size_t at, float cost) -> void {
            if (at == count) {
                least = cost;
                best = ways;
                return;
            }
            std::array<std::size_t, kForms> order{};
            std::iota(order.begin(), order.end(), 0);
            std::ranges::stable_sort(order, std::less{}, [&](std::size_t way) { return with[at][way]; });
            std::vector<Costs> kept(pairs[at].size());
            for (const std::size_t way : order) {
                if (steps-- <= 0 || cost + with[at][way] >= least)
                    return;
                for (std::size_t next = 0; next < pairs[at].size(); ++next) {
                    const Pairing& pair = pairs[at][next];
                    kept[next] = with[pair.with];
                    if (pair.with > at)
                        for (std::size_t as = 0; as < kForms; ++as)
                            with[pair.with][as] += pair.cost[way * kForms + as];
                }
                float bound = cost + with[at][way];
                for (std::size_t later = at + 1; later < count; ++later)
                    bound += *std::ranges::min_element(with[later]);
                if (bound < least) {
                    ways[at] = way;
                    self(self, at + 1, cost + with[at][way]);
                }
                for (std::size_t next = 0; next < pairs[at].size(); ++next)
                    with[pairs[at][next].with] = kept[next];
            }
        };
        look(look, 0, 0);
    }
};

/// Gives each badge the form that costs the player least: among a few, the cheapest set of forms, the first found of
/// equals from every badge whole; among more, first one or two at a time, the farthest first, as it gives way without
/// losing anything, until none changes, then the cheapest set found from there.
void ChooseForms(std::vector<Shown>& still)
{
    for (std::vector<Shown*>& group : Groups(still)) {
        std::ranges::stable_sort(group, std::ranges::greater{}, &Shown::depth);
        const Crowd crowd(std::move(group));
        std::vector<std::size_t> ways(crowd.badges.size(), 0);
        if (ways.size() > kWeighedTogether)
            crowd.Settle(ways);
        crowd.Search(ways);
        for (std::size_t at = 0; at < ways.size(); ++at)
            crowd.badges[at]->way = ways[at];
    }
}

/// The nearest still plant whose body or badge lies under the pointer, unless the thing in the hand does.
Shown* PointedAt(std::vector<Shown>& still, Vec2 pointer, const std::optional<engine::Area>& inHand)
{
    if (inHand && inHand->Contains(pointer))
        return nullptr;
    Shown* nearest = nullptr;
    for (Shown& mine : still)
        if ((mine.body.Contains(pointer) || mine.Taken().tag.Contains(pointer)) &&
            (!nearest || mine.depth < nearest->depth))
            nearest = &mine;
    return nearest;
}

} // namespace

bool GivesWayTo(const engine::Area& part, const engine::Area& carried)
{
    return MeetsTheRound(part, carried.Grown(-kGiveWayDepth));
}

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
    using Form = SinglePlantInfoUI::Form;
    // What is in the hand, a plant, a lamp or anything else, stays in view.
    const Plant* carried = MovementSystem::Instance->GetMovingPlant();
    const IMovable* thing = MovementSystem::Instance->Carried();
    std::optional<engine::Area> inHand;
    if (carried)
        inHand = BodyOnScreen(*carried, view);
    else if (const engine::Area body = thing ? BodyOnScreen(thing->entity(), view, Vec3(0)) : engine::Area{};
             !body.IsEmpty())
        inHand = body;
    const auto onTheCarried = [&](const engine::Area& area) { return inHand && Meet(*inHand, area); };
    // The carried plant's own goes over every other; folded, it stands where no other's score should be.
    auto* mine = carried ? carried->entity().FindInChildren<SinglePlantInfoUI>() : nullptr;
    if (mine && !mine->IsShowing())
        mine = nullptr;
    const engine::Area ring = mine ? mine->OnScreen(view, Form::Ring) : engine::Area{};
    std::vector<Shown> still;
    std::vector<engine::Area> plants;
    std::vector<float> depths;
    for (const Ref<Plant>& placed : PlantsOnSceneCollection::Instance->collection) {
        // The carried plant is in none of the lists of placed ones, and those of the floor not shown are hidden.
        if (!placed || !placed->entity().IsActive())
            continue;
        plants.push_back(BodyOnScreen(*placed, view));
        depths.push_back(view.ToScreen(placed->entity().Position()).z);
        if (auto* badge = placed->entity().FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing()) {
            Shown& shown = still.emplace_back(Shown{badge, plants.back(), depths.back()});
            // A tag's shadow reaches a little past its edge.
            const auto clear = [](const engine::Area& area) { return area.IsEmpty() ? area : area.Grown(kShadow); };
            const auto forms = badge->StillForms(view);
            for (std::size_t at = 0; at < std::size(kStillForms); ++at) {
                shown.ways[at] = {forms[at].tag, clear(forms[at].score), clear(forms[at].wishes), forms[at].tail};
                shown.alone[at] = kFormCost[at];
                if (inHand)
                    shown.alone[at] += kCarriedHidden * ShareCovered(shown.ways[at], *inHand);
                if (carried && shown.ways[at].Into(*inHand, false))
                    shown.alone[at] += kGivenWay;
                if (Meet(shown.ways[at].score, ring))
                    shown.alone[at] += kScoreHidden;
            }
        }
    }

    // Nothing to weigh again while nothing the forms hang on has moved.
    std::vector<engine::Area> covers;
    std::vector<float> depthsNow;
    std::vector<const SinglePlantInfoUI*> badges;
    // What is carried counts only by what it costs the forms, so that carrying it where no badge is weighs nothing.
    std::vector<float> costs;
    for (const Shown& mine : still) {
        badges.push_back(mine.badge);
        depthsNow.push_back(mine.depth);
        covers.push_back(mine.body);
        for (const Shown::Way& as : mine.ways) {
            covers.insert(covers.end(), {as.tag, as.score, as.wishes});
            covers.insert(covers.end(), as.tail.begin(), as.tail.end());
        }
        costs.insert(costs.end(), std::begin(mine.alone), std::end(mine.alone));
    }
    // Leaves that sway move a plant's outline by a pixel or so.
    const auto unmoved = [](const engine::Area& a, const engine::Area& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(kSway))) &&
               glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(kSway)));
    };
    const auto unchanged = [](float a, float b) { return std::abs(a - b) <= kCostSway; };
    if (badges == weighed && depthsNow == weighedDepths && std::ranges::equal(covers, weighedAreas, unmoved) &&
        std::ranges::equal(costs, weighedCosts, unchanged)) {
        for (std::size_t at = 0; at < still.size(); ++at)
            still[at].way = weighedForms[at];
    } else {
        ChooseForms(still);
        weighed = std::move(badges);
        weighedAreas = std::move(covers);
        weighedDepths = std::move(depthsNow);
        weighedCosts = std::move(costs);
        weighedForms.clear();
        for (const Shown& mine : still)
            weighedForms.push_back(mine.way);
    }
    // Badges are drawn over the room and its plants in full, the nearer over the farther, as labels over a picture:
    // a leaf seen through a badge hides what it says. Only one over a carried thing pales, as that thing is what the
    // player is looking at, unless its score lies on a farther score: two scores read through each other are neither
    // of them read, and the nearer is.
    const auto pales = [&](const Shown& mine) {
        return onTheCarried(mine.Taken().tag) && std::ranges::none_of(still, [&](const Shown& other) {
                   return other.depth > mine.depth && Meet(mine.Taken().score, other.Taken().score);
               });
    };
    const auto givesWay = [&](const Shown& mine) {
        return carried && mine.Taken().Into(*inHand, mine.badge->GivesWay());
    };
    // Where a crowd is so tight that a badge folds or lies under another, the player reads it whole by pointing at its
    // plant or at the badge: it goes over the others, in full, until the pointer moves on.
    Shown* pointed = PointedAt(still, engine::Devices::Get().PointerPosition(), inHand);
    if (pointed)
        pointed->way = 0;
    for (const Shown& mine : still)
        if (&mine == pointed)
            mine.badge->ShowPointedAt();
        else
            mine.badge->ShowStill(kStillForms[mine.way], pales(mine), givesWay(mine));

    // The carried plant's own would hide what it is carried to: its neighbours, and what they score. Folded, it keeps
    // its score and leaves its wishes to the needs card. Where the ring would still cover a badge, it stands beside the
    // top of its own plant, never on it; where every way it would cover one, it takes the one that leaves the scores
    // clear, and only where none does is it drawn under the others.
    if (!mine)
        return;
    const auto meetsBadge = [&](const engine::Area& area) {
        return std::ranges::any_of(still, [&](const Shown& other) { return other.Taken().Over(area); });
    };
    const auto meetsScore = [&](const engine::Area& area) {
        return std::ranges::any_of(still, [&](const Shown& other) { return Meet(other.Taken().score, area); });
    };
    const auto wishesUnder = [&](const engine::Area& area) {
        float under = 0;
        for (const Shown& other : still)
            under += other.Taken().wishes.Within(area).Extent();
        return under;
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
    // Where every way it meets a badge, the way that leaves the scores clear and hides least of the wishes.
    if (way == std::end(kWays)) {
        float least = std::numeric_limits<float>::max();
        for (const Form& as : kWays)
            if (const float under = wishesUnder(area(as)); !meetsScore(area(as)) && under < least) {
                least = under;
                way = &as;
            }
    }
    if (way == std::end(kWays))
        mine->ShowCarried(Form::Ring, true);
    else
        mine->ShowCarried(*way, false);
}

} // namespace game
