/*
 * Puts a number on each spot where the carried plant could stand, and sorts the allowed spots by
 * it. The sum combines needs met, points exchanged with plants in reach, and an extra for stars,
 * less a cost for spots that are in the way. The zones of open tasks are read once, at
 * construction, so a rating should not be kept while tasks get done.
 */
#include "support/playthrough/SpotRating.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <algorithm>
#include <map>

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;

namespace {

constexpr int kNeeds = 2;
constexpr float kAllStarsWorth = 12;
constexpr float kReservedCost = 7;
constexpr float kCarriableCost = 3;
/// Where the same needs are met all around, a friend can come and stand beside it.
constexpr float kNeighbourhoodWorth = 0.2F;
const Vec3 kSides[] = {{1.6F, 0, 0}, {-1.6F, 0, 0}, {0, 0, 1.6F}, {0, 0, -1.6F}};

} // namespace

SpotRating::SpotRating(const Plant& carried) : carried(carried), reserved(ReservedZones()) {}

int SpotRating::NeedsMetAt(Vec3 foot) const
{
    const auto [sunlight, humidity] = Plant::EnvironmentAt(BodyAt(carried.entity(), foot), foot);
    return int(sunlight == carried.GetObjectSO().sunlight) + int(humidity == carried.GetObjectSO().humidity);
}

float SpotRating::Of(const Spot& spot) const
{
    const int needsMet = NeedsMetAt(spot.foot);
    float worth = static_cast<float>(needsMet * Plant::EnvironmentBonusPoints);
    int ownBonus = 0;
    for (const Ref<Plant>& other : PlantsOnSceneCollection::Instance->collection) {
        if (glm::distance(other->entity().Position(), spot.foot) > Plant::DISTANCE)
            continue;
        ownBonus += carried.PointsBeside(*other);
        const int gift = other->PointsBeside(carried);
        // What the neighbour has without the carried plant, so that points it already gets from it
        // are not counted twice. With 3 points, all from the carried plant, this is 0, and a gift
        // of 2 gains the star.
        const int before = other->BonusPoints() - other->PointsFrom(carried);
        const int starGained = int(before + gift > 0) - int(before > 0);
        worth += static_cast<float>(gift) +
                 (other->NeedsMet() == kNeeds ? kAllStarsWorth * static_cast<float>(starGained) : 0);
    }
    worth += static_cast<float>(ownBonus) + (needsMet == kNeeds && ownBonus > 0 ? kAllStarsWorth : 0);

    // Four good sides add 0.8 at most. The other parts are whole numbers, so this only decides
    // between spots that are otherwise equal.
    for (const Vec3& side : kSides)
        worth += needsMet == kNeeds && NeedsMetAt(spot.foot + side) == kNeeds ? kNeighbourhoodWorth : 0;
    const Solid body = BodyAt(carried.entity(), spot.foot);
    if (std::ranges::any_of(reserved, [&](const Bounds& zone) { return Touches(body, zone); }))
        worth -= kReservedCost;
    return worth - (spot.onCarriable ? kCarriableCost : 0);
}

std::vector<Spot> SpotRating::Ranked(const std::vector<Spot>& spots) const
{
    const PlacementCheck check(PlacementCheck::kPlant);
    // Sorted from high to low; spots of equal worth all stay, in the order they were given.
    std::multimap<float, Spot, std::greater<>> byWorth;
    for (const Spot& spot : spots)
        if (check.Judge(carried.entity().Get<Collider>(), spot.foot, false).verdict == PlacementCheck::Verdict::Allowed)
            byWorth.emplace(Of(spot), spot);
    std::vector<Spot> ranked;
    for (const auto& [worth, spot] : byWorth)
        ranked.push_back(spot);
    return ranked;
}

} // namespace support
