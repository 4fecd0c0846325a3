/*
 * Lists the members of each saved record once, for reading, writing and mending alike. A caller
 * passes a record and a callback, overload resolution picks the list for the record's exact type,
 * and the callback gets each member's name with a reference to it. Members that are records or
 * hold records are not entered here; the callback has to call back in for those.
 */
#pragma once

#include "game/foundation/save/PlayerProgress.h"

#include <concepts>

/// The members of each record in the save file, in the file's order. Reading and writing both walk these lists, so a
/// new field is one line here. `field` is called with the member's name and the field.
namespace game::saved {

/// The record, const or not.
template <typename R, typename Record>
concept Is = std::same_as<std::remove_const_t<R>, Record>;

// Expects parameters called `record` and `field`. FIELD(Coins) becomes field("Coins",
// record.Coins), so renaming a member also renames its key, and files written before would then
// lack it.
#define FIELD(name) field(#name, record.name)

// Deducing `auto&` lets one list serve both uses: a const record gives const fields to the writer,
// a mutable one gives fields that the reader can fill.
void VisitFields(Is<engine::Int2> auto& record, auto field)
{
    FIELD(x);
    FIELD(y);
}

void VisitFields(Is<InfoForPlantConstructor> auto& record, auto field)
{
    FIELD(worldPositionX);
    FIELD(worldPositionY);
    FIELD(worldPositionZ);
    FIELD(rotation);
    FIELD(objectSOID);
    // An Int2 has a list of its own above, so it is saved as a nested object with x and y.
    FIELD(size);
    FIELD(hasVariant);
    FIELD(variantIndex);
    FIELD(score);
    FIELD(floorPotIndex);
    FIELD(wallPotIndex);
    FIELD(levelNumber);
    FIELD(itemGUID);
}

void VisitFields(Is<InfoForObjectsOnLevel> auto& record, auto field)
{
    FIELD(ID);
    FIELD(isUnlocked);
    FIELD(quantity);
    FIELD(isSpawned);
}

void VisitFields(Is<MovableItems> auto& record, auto field)
{
    FIELD(ID);
    FIELD(worldPositionX);
    FIELD(worldPositionY);
    FIELD(worldPositionZ);
    FIELD(rotation);
    FIELD(isWorkingItem);
    FIELD(isWorking);
    FIELD(secondProjectorOn);
    FIELD(levelNumber);
    // Spelled with a capital here, unlike the itemGUID of a plant.
    FIELD(ItemGUID);
}

void VisitFields(Is<CreativeModeProgress> auto& record, auto field)
{
    FIELD(infoForPlants);
    FIELD(movableItems);
}

// The same level members appear in the root's list below, in another order. A new one needs a line
// in both to be saved for the story and the chapter.
void VisitFields(Is<DLC_Progress> auto& record, auto field)
{
    FIELD(infoForPlants);
    FIELD(infoForObjects);
    FIELD(movableItems);
    FIELD(RemovedTrash);
    FIELD(PlantsOnButton_new);
    FIELD(Score);
    FIELD(MaxScore);
    FIELD(PlantButtonCounter);
    FIELD(BalanceScoreCounter);
    FIELD(IsSpawnButtonVisible);
    FIELD(TasksOnLevel);
    FIELD(BoxesOnLevel);
}

// The inherited level members stand among the root's own, so the file shows no nesting for the
// base. The concept compares exact types, so deriving from LevelProgress brings in no other list.
void VisitFields(Is<PlayerProgress> auto& record, auto field)
{
    FIELD(version);
    FIELD(CreativeMode);
    FIELD(IsTutorial);
    FIELD(TutorialStep);
    FIELD(IsFirstLaunch);
    FIELD(IsFirstLaunchCreativeMode);
    FIELD(currentLevel);
    FIELD(infoForPlants);
    FIELD(infoForObjects);
    FIELD(movableItems);
    FIELD(RemovedTrash);
    FIELD(PlantsOnButton_new);
    FIELD(PlantsOnButton);
    FIELD(Score);
    FIELD(MaxScore);
    FIELD(PlantButtonCounter);
    FIELD(BalanceScoreCounter);
    FIELD(userCollection);
    FIELD(userFirstPlantCollection);
    FIELD(userSkinsCollection);
    FIELD(Language);
    FIELD(WindowMode);
    FIELD(MuteMusic);
    FIELD(MuteSound);
    FIELD(MusicVolume);
    FIELD(SoundVolume);
    FIELD(IsShowJournal);
    FIELD(IsSpawnButtonVisible);
    FIELD(TasksOnLevel);
    FIELD(Coins);
    FIELD(LevelStartCoins);
    FIELD(OpenedLevels);
    FIELD(BoxesOnLevel);
    FIELD(CreativeModeProgresses);
    FIELD(DialogsStart);
    FIELD(CreativeModeNewLevels);
    FIELD(showNewCreativeModeLevel);
    FIELD(ACH_ExtractCoins);
    FIELD(ACH_Cat);
    FIELD(ACH_Dog);
    FIELD(ACH_ItemsCount);
    FIELD(ACH_TaskDoneList);
    FIELD(AchievementList);
    FIELD(ShowCurtain);
    FIELD(DLCProgress);
}

#undef FIELD

} // namespace game::saved
