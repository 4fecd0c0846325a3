// The half of MovementSystem that finds, saves and restores the room's things.
#include "engine/scene/Scene.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/Floors.h"

#include <algorithm>

namespace game {

namespace {

// The pose comes in separately because a carried thing is saved where it was picked up, not where
// its entity is now.
MovableItems RecordOf(const IMovable& item, const MovementSystem::Pose& pose)
{
    return {item.MoveId,        pose.position.x, pose.position.y,        pose.position.z,      pose.yaw,
            item.isWorkingItem, item.isWorking,  item.secondProjectorOn, item.itemLevelNumber, item.itemGUID};
}

// Only the yaw is saved, so pitch and roll go back to zero.
void Restore(IMovable& item, const MovableItems& record)
{
    item.entity().SetPosition({record.worldPositionX, record.worldPositionY, record.worldPositionZ});
    item.entity().SetEuler({0, record.rotation, 0});
    if (record.isWorkingItem)
        item.RestoreSwitches(record.isWorking, record.secondProjectorOn);
}

} // namespace

std::vector<Ref<IMovable>> MovementSystem::GetAllMovableItems() const
{
    std::vector<Ref<IMovable>> found;
    for (const Ref<Entity>& root : {map, environmentParent, secondFloor}) {
        if (!root)
            continue;
        // Only the second floor's things are checked against those already found, so a floor that
        // lies under another root adds nothing twice. The map and the environment parent are not
        // compared with each other.
        for (IMovable* movable : root->FindAllInChildren<IMovable>())
            if (root != secondFloor || std::ranges::find(found, Ref<IMovable>(movable)) == found.end())
                found.emplace_back(movable);
    }
    return found;
}

void MovementSystem::SwitchItemsMoveOnFirstFloorPossibility(bool turnOn)
{
    // Creative things come and go, so the list is gathered afresh before it is used.
    if (CurrentProgress().CreativeMode)
        itemCollection = GetAllMovableItems();
    for (const Ref<IMovable>& movable : itemCollection)
        if (movable && !IsOnSecondFloor(movable->entity()))
            movable->SwitchMovement(turnOn);
}

void MovementSystem::UpdateProgress(PlayerProgress& progress)
{
    if (progress.CreativeMode) {
        itemCollection = GetAllMovableItems();
        // The carried thing is parented to the ghost, so it is added here. A carried plant, or a
        // new thing with no pick-up pose, is not.
        if (item && !plant && pickUpPose)
            itemCollection.push_back(item);
    }
    std::vector<MovableItems> records;
    for (const Ref<IMovable>& movable : itemCollection) {
        if (!movable)
            continue;
        const Pose standing{movable->entity().Position(), movable->entity().Euler().y};
        // A thing lifted at x = 2 and now held at x = 5 is saved at x = 2, so loading puts it back
        // where it last stood.
        records.push_back(RecordOf(*movable, movable == item ? pickUpPose.value_or(standing) : standing));
    }

    if (!progress.CreativeMode) {
        progress.RunningLevel().movableItems = std::move(records);
        progress.RunningLevel().RemovedTrash = removedTrash;
    } else if (auto* room = progress.CreativeModeProgresses.Find(engine::Scene::Get().Name())) {
        room->movableItems = std::move(records);
    }
}

void MovementSystem::LoadProgress(const PlayerProgress& progress)
{
    if (progress.CreativeMode) {
        // Here the things are made from the records, and a record for which the loader gives null
        // is skipped.
        if (const auto* room = progress.CreativeModeProgresses.Find(engine::Scene::Get().Name()); room && loadItem)
            for (const MovableItems& record : room->movableItems)
                if (IMovable* created = loadItem(record.levelNumber, record.ItemGUID, record.worldPositionY))
                    Restore(*created, record);
        return;
    }

    const LevelProgress& level = progress.RunningLevel();
    for (const MovableItems& record : level.movableItems) {
        // The first thing with the record's ID takes it, so IDs must be unique in the room. A
        // thing without a record stays where it is.
        const auto match = std::ranges::find_if(
            itemCollection, [&](const auto& movable) { return movable && movable->MoveId == record.ID; });
        if (match != itemCollection.end())
            Restore(**match, record);
    }
    // This must come before the loop, as IsThrownAway reads this list. Thrown trash is only
    // deactivated, so it stays in the collection and is still recorded at the next save.
    removedTrash = level.RemovedTrash;
    for (const Ref<IMovable>& movable : itemCollection)
        if (movable && IsThrownAway(*movable))
            movable->entity().SetActive(false);
}

bool MovementSystem::IsThrownAway(const IMovable& movable) const
{
    return std::ranges::find(removedTrash, movable.MoveId) != removedTrash.end();
}

} // namespace game
