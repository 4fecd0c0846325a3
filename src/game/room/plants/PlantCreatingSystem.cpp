/*
 * Builds plants under plantsParent from a player's choice or from saved records, and writes the
 * standing plants back as records. CreatePlant draws random pots and hands the new plant to
 * MovementSystem, while LoadPlant takes pots and pose from its record and settles the plant at
 * once. Loading and saving pick their list through the same RecordsIn, so both work on the same
 * room. Saving reads PlantsOnSceneCollection, then deals with the carried plant separately.
 */
#include "game/room/plants/PlantCreatingSystem.h"

#include "engine/scene/Scene.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

using Pots = std::vector<ModelTemplate>;

PlantSize SizeOf(const ObjectSO& objectSO, int variantIndex)
{
    // The index is used unchecked, so with skins it must already be in range; without skins it is
    // ignored.
    return static_cast<PlantSize>(objectSO.variantsList.empty() ? objectSO.size.x
                                                                : objectSO.variantsList[variantIndex].size.x);
}

const Pots& FloorPots(PlantSize size)
{
    const PotsSO& pots = Assets::Pots();
    return size == PlantSize::Big ? pots.pots4x4 : size == PlantSize::Middle ? pots.pots3x3 : pots.pots2x2;
}

const Pots& WallPots(PlantSize size)
{
    // Middle and small plants share one list on walls. Big ones use pots4x4 here as on the floor,
    // so both their draws go through one picker.
    return size == PlantSize::Big ? Assets::Pots().pots4x4 : Assets::Pots().potsOnwall2x2;
}

int OrFirst(int index, std::size_t count)
{
    // A saved index that no longer fits falls back to 0: of 4 entries, 3 stays 3, while 4 and -1
    // become 0. An empty list gives 0 too, so callers must not index it blindly.
    return index >= 0 && std::cmp_less(index, count) ? index : 0;
}

Plant::Pot PotAt(const Pots& pots, int index)
{
    index = OrFirst(index, pots.size());
    // An empty pot list throws here, as at() checks the range.
    return {pots.at(index).Get(), index};
}

InfoForPlantConstructor RecordOf(Plant& plant, const MovementSystem::Pose& pose)
{
    // The values are positional and must keep the order of the record's fields. The pose comes
    // from the caller because a carried plant is saved where it was picked up.
    return {pose.position.x,         pose.position.y,
            pose.position.z,         pose.yaw,
            plant.GetID(),           engine::Int2(static_cast<int>(plant.plantSize)),
            plant.GetHasVariant(),   plant.GetVariantIndex(),
            plant.GetScore(),        plant.GetFloorPotIndex(),
            plant.GetWallPotIndex(), plant.itemLevelNumber,
            plant.GetGUID()};
}

/// The running room's records; null for a creative room that the progress does not know.
auto* RecordsIn(auto& progress)
{
    // With a const progress this yields read-only records, with a mutable one a list that can be
    // rewritten.
    auto* creative = progress.CreativeModeProgresses.Find(engine::Scene::Get().Name());
    return !progress.CreativeMode ? &progress.RunningLevel().infoForPlants
           : creative             ? &creative->infoForPlants
                                  : nullptr;
}

} // namespace

void PlantCreatingSystem::CreatePlant(const ObjectSO& objectSO, const std::string& guid, bool drawnOut)
{
    const auto& skins = objectSO.variantsList;
    const auto skin = std::ranges::find(skins, guid, &Variant::GUID);
    // Refusing before any draw leaves the pickers' history untouched.
    if (MovementSystem::Instance->IsBusy() || (!skins.empty() && skin == skins.end()))
        return;
    // Without skins, begin and end are equal, so the index is 0.
    const int variantIndex = static_cast<int>(skin - skins.begin());
    const PlantSize size = SizeOf(objectSO, variantIndex);
    const auto draw = [this](const Pots& pots) {
        // Pickers are keyed by the list's address, so each pot list has its own history.
        return PotAt(pots, pickers[&pots].Next(static_cast<int>(pots.size())));
    };
    const Plant::Pot floorPot = draw(FloorPots(size));
    Plant& plant =
        Plant::Create(objectSO, *plantTemplate, variantIndex, floorPot, draw(WallPots(size)), -1, *plantsParent);

    OnPlantCreated.Raise({.GUID = guid});
    // The flag is cleared before the event is raised, so a handler that creates another plant does
    // not raise it again.
    if (std::exchange(IsFirstObjectSelected, false))
        OnFirstObjectCreated.Raise();
    if (drawnOut)
        MovementSystem::Instance->Grab(plant, /*isCreated=*/true);
    else
        MovementSystem::Instance->StartMovingTransform(plant.entity(), true, plant);
}

void PlantCreatingSystem::LoadProgress(const PlayerProgress& progress)
{
    if (const auto* records = RecordsIn(progress))
        for (const InfoForPlantConstructor& record : *records)
            LoadPlant(record);
    // The lists are rebuilt before the event, so its handlers find every loaded plant in them.
    // Both steps run even when there are no records.
    PlantsOnSceneCollection::Instance->UpdateChildren();
    OnPlantsLoaded.Raise();
}

void PlantCreatingSystem::LoadPlant(const InfoForPlantConstructor& record)
{
    // A record whose GUID matches no known plant is skipped, and the others still load.
    const ObjectSO* objectSO = Assets::FindPlant(record.itemGUID);
    if (!objectSO)
        return;
    const int variantIndex = OrFirst(record.variantIndex, objectSO->variantsList.size());
    const PlantSize size = SizeOf(*objectSO, variantIndex);
    Plant& plant = Plant::Create(*objectSO, *plantTemplate, variantIndex, PotAt(FloorPots(size), record.floorPotIndex),
                                 PotAt(WallPots(size), record.wallPotIndex), record.objectSOID, *plantsParent);
    plant.itemLevelNumber = record.levelNumber;
    plant.SettleAt({record.worldPositionX, record.worldPositionY, record.worldPositionZ}, record.rotation);
}

void PlantCreatingSystem::UpdateProgress(PlayerProgress& progress)
{
    auto* records = RecordsIn(progress);
    if (!records)
        return;
    // The list is rebuilt from the scene, so plants that have left the room leave the save too.
    records->clear();
    for (const Ref<Plant>& plant : PlantsOnSceneCollection::Instance->collection)
        records->push_back(RecordOf(*plant, {plant->entity().Position(), plant->entity().Euler().y}));

    Plant* carried = MovementSystem::Instance->GetMovingPlant();
    if (!carried || !carried->IsCarried())
        return;
    // A story room keeps only the carried plant's GUID; a creative one adds a full record,
    // provided there is a pick-up pose.
    if (!progress.CreativeMode)
        progress.RunningLevel().PlantsOnButton_new.push_back(carried->GetGUID());
    else if (const auto& pose = MovementSystem::Instance->PickUpPose())
        records->push_back(RecordOf(*carried, *pose));
}

} // namespace game
