/*
 * Builds plants from a template and keeps the pot shown, the collider shapes, the levels of light
 * and humidity and the score in step. SenseZones reads the levels at Foot(), stores them and
 * raises the event; NeedsMet compares the stored levels, so it is only as fresh as the last
 * sensing, while neighbour points are worked out from positions at each call. Create must come
 * first, since the rest relies on the data and models it sets, and scoring needs both the plant
 * collection and the MovementSystem to exist.
 */
#include "game/room/plants/Plant.h"

#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpawnModel.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"
#include "game/room/carry/MoveId.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/Floors.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/plants/InstallationEffect.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"
#include "game/room/zones/EnvironmentZone.h"

#include <algorithm>

namespace game {

namespace {

using engine::Collider;
using engine::Solid;

/// How far the pot reaches from its middle. The body is the square around it, which the placement check takes for a
/// round pot; so plants stand with pots touching, and no closer.
float RadiusOf(const engine::Bounds& pot)
{
    // The minima are negated so that the farthest side wins: x from -0.2 to 0.3 and z from -0.25
    // to 0.25 give 0.3.
    return std::max({-pot.min.x, pot.max.x, -pot.min.z, pot.max.z});
}
/// Only the thick of the leaves takes clicks, so that things behind their tips can be reached.
const Vec3 kFoliageShare{0.55F, 0.9F, 0.55F};

/// The highest level among the inner zones or, without any, among all: the same in whatever order they were entered.
template <typename Zone>
auto LevelAmong(const std::vector<Collider*>& zones, const char* innerTag)
{
    // Pairs compare the inner flag first and the level second, so an inner zone of level 0 beats
    // an outer one of level 2. With no zone of this kind, the enum's zero value is returned.
    std::pair<bool, decltype(std::declval<Zone>().Level())> best{};
    for (const Collider* collider : zones)
        if (const auto* zone = collider->entity().Find<Zone>())
            best = std::max(best, {collider->entity().tag == innerTag, zone->Level()});
    return best.second;
}

bool Lists(const std::vector<PlantName>& names, PlantName name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

Plant& Plant::Create(const ObjectSO& objectSO, const Entity& plantTemplate, int variantIndex, const Pot& floorPot,
                     const Pot& wallPot, int ID, Entity& plantParent)
{
    Plant& plant = plantTemplate.Clone(plantParent).Get<Plant>();
    const Variant* skin = objectSO.variantsList.empty() ? nullptr : &objectSO.variantsList.at(variantIndex);
    const engine::Model& model = (skin ? skin->modelTemplate : objectSO.modelTemplate).Get();
    plant.objectSO = &objectSO;
    plant.ID = ID;
    plant.score = objectSO.score;
    plant.variantIndex = variantIndex;
    plant.itemGUID = skin ? skin->GUID : objectSO.GUID;
    plant.plantSize = static_cast<PlantSize>(skin ? skin->size.x : objectSO.size.x);
    plant.floorPotIndex = floorPot.index;
    plant.wallPotIndex = wallPot.index;

    plant.floorPot = SpawnModel(*plant.visual, floorPot.model);
    plant.wallPot = SpawnModel(*plant.visual, wallPot.model);
    plant.plantVisual = SpawnModel(*plant.visual, model);
    plant.floorPotBounds = engine::Models::BoundsOf(floorPot.model);
    plant.wallPotBounds = engine::Models::BoundsOf(wallPot.model);
    plant.plantBounds = engine::Models::BoundsOf(model);
    // Needs the models and bounds set above, from which it places the plant and shapes both
    // colliders.
    plant.ShowPot();
    plant.entity().SetActive(true);
    plant.MoveId.clear();
    return plant;
}

int Plant::GetScore()
{
    // Starts from the data's score each time, so repeated calls don't add up. A base of 10 with
    // both needs met and 3 points from neighbours gives 10 + 2 * 5 + 3 = 23, before any rarity
    // bonus.
    score = objectSO->score + NeedsMet() * EnvironmentBonusPoints + BonusPoints();
    if (GetHasVariant()) {
        const PlantRareLevel rarity = objectSO->variantsList[variantIndex].rareLevel;
        score += RarityBonus(rarity);
    }
    return score;
}

int Plant::NeedsMet() const
{
    return int(sunlight == objectSO->sunlight) + int(humidity == objectSO->humidity);
}

int Plant::GetStars() const
{
    // From 0 to 3. Neighbours worth +3 and -3 cancel out and earn no star.
    return NeedsMet() + int(PlantHasBonusStar());
}

int Plant::BonusPoints() const
{
    int points = 0;
    for (const Ref<Plant>& neighbour : PlantsOnSceneCollection::Instance->collection)
        points += PointsFrom(*neighbour);
    // When the carried plant is this one, PointsFrom returns 0 for it.
    if (const Plant* carried = MovementSystem::Instance->GetMovingPlant(); carried && carried->IsCarried())
        points += PointsFrom(*carried);
    return points;
}

int Plant::PointsFrom(const Plant& neighbour) const
{
    // Both ends use Foot(), so a carried plant is measured from its target. A distance of exactly
    // 2 still counts.
    if (&neighbour == this || glm::distance(neighbour.Foot(), Foot()) > DISTANCE)
        return 0;
    return PointsBeside(neighbour);
}

int Plant::PointsBeside(const Plant& neighbour) const
{
    const PlantName name = neighbour.objectSO->objectName;
    // Matching by both name and size counts once. One neighbour can be friend and enemy together:
    // 3 points added and 2 deducted leave 1.
    const bool isFriend = Lists(objectSO->friendPlant, name) || objectSO->friendSize == neighbour.plantSize;
    const bool isEnemy = Lists(objectSO->enemyPlant, name) || objectSO->enemySize == neighbour.plantSize;
    return (isFriend ? objectSO->addPoints : 0) - (isEnemy ? objectSO->deductPoints : 0);
}

std::vector<Collider*> Plant::ZonesAt(const Solid& body, Vec3 foot)
{
    std::vector<Collider*> zones = engine::Physics::Get().Overlap(body, Layers::kZone);
    // Light does not pass from one floor to the other; if it did, a score would change with the floor shown.
    if (SwitchFloorButton::Instance)
        std::erase_if(zones,
                      [&](const Collider* zone) { return IsOnSecondFloor(zone->Owner()) != IsOnSecondFloor(foot); });
    // Zones without an EnvironmentZone are kept, as there is nothing to ask about their reach.
    std::erase_if(zones, [&](const Collider* zone) {
        const auto* found = zone->entity().Find<EnvironmentZone>();
        return found && !found->Reaches(foot);
    });
    return zones;
}

Plant::OnEnvironmentChangedEventArgs Plant::EnvironmentAt(const Solid& body, Vec3 foot)
{
    const std::vector<Collider*> zones = ZonesAt(body, foot);
    return {LevelAmong<EnvironmentSunlight>(zones, Tags::kInnerSunlight),
            LevelAmong<EnvironmentHumidity>(zones, Tags::kInnerHumidity)};
}

Vec3 Plant::Foot() const
{
    return IsCarried() ? MovementSystem::Instance->Target() : entity().Position();
}

void Plant::SenseZones()
{
    // A carried plant trails behind the pointer, and hangs a little above where it would stand.
    const Vec3 foot = Foot();
    Solid body = entity().Get<Collider>().WorldShape();
    // Shifts the body by the gap between where the entity is and its foot, which is zero for a
    // plant that isn't carried.
    body.center += foot - entity().Position();
    const auto found = EnvironmentAt(body, foot);
    sunlight = found.sunlight;
    humidity = found.humidity;
    // Raised on every sensing, even when neither level has changed.
    OnEnvironmentChanged.Raise({sunlight, humidity});
}

void Plant::StopMoving()
{
    Carriable::StopMoving();
    MoveId = MoveIdAt(entity().Position());
    // Foot() depends on whether the plant is carried, so sensing waits until the base class has
    // done its part.
    SenseZones();
    if (!wallPlant)
        installationEffect->TurnOnStandByEffect();
}

void Plant::SettleAt(Vec3 position, float yaw)
{
    entity().SetPosition(position);
    entity().SetEuler({0, yaw, 0});
    MoveId = MoveIdAt(position);
    // A hanging plant takes the wall's rotation in place of the saved yaw. The pot changes before
    // SenseZones, because that reads the collider shape ChangePot may replace.
    if (const WallForPlants* wall = WallForPlants::Holding(position); wall && CanHang() && !IsOnSurface()) {
        entity().SetRotation(wall->PotRotation());
        ChangePot(true);
    }
    SenseZones();
    BounceDown();
}

void Plant::ChangePot(bool plantOnWall)
{
    // Create calls ShowPot directly, since a new plant already counts as a floor plant and would
    // be turned away here.
    if (plantOnWall == wallPlant)
        return;
    wallPlant = plantOnWall;
    ShowPot();
}

void Plant::ShowPot()
{
    floorPot->SetActive(!wallPlant);
    wallPot->SetActive(wallPlant);
    // The pot's first child marks the soil: the plant stands there, and its height feeds the
    // shapes below.
    const Vec3 soil = (wallPlant ? wallPot : floorPot)->Child(0).LocalPosition();
    plantVisual->SetLocalPosition(soil);

    const engine::Bounds& pot = wallPlant ? wallPotBounds : floorPotBounds;
    const float halfWidth = wallPlant ? std::min(RadiusOf(pot), WallForPlants::kPotDepth) : RadiusOf(pot);
    // The box reaches from the foot to halfway up the plant: soil at 0.4 and a plant top at 1.2
    // give a full height of 1.0, so 0.5 here, which is also the height of the centre. The lower
    // limit of 0 keeps the box from ending below the soil.
    const float halfHeight = (soil.y + std::max(plantBounds.max.y, 0.0F) / 2) / 2;
    entity().Get<Collider>().SetLocalShape(Solid::Box(engine::kUp * halfHeight, {halfWidth, halfHeight, halfWidth}));
    foliage->Get<Collider>().SetLocalShape(
        Solid::Box(soil + plantBounds.Center(), plantBounds.Extents() * kFoliageShare));
}

float Plant::Height() const
{
    // Follows the pot shown, as ShowPot moves the plant to that pot's soil: soil at 0.4 and a top
    // at 1.2 give 1.6.
    return plantVisual->LocalPosition().y + plantBounds.max.y;
}

void Plant::Toggle(bool visible)
{
    entity().SetActive(visible);
}

} // namespace game
