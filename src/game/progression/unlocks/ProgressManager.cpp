/*
 * Turns the running total into unlocked plants and a moving threshold. OnCreate copies the level's
 * offers into one list, LoadProgress lays a save over it by position, and after OnStart every
 * announced change of the total unlocks what it has reached. GetNextScoreToUnlock moves the
 * threshold on and grants a choice, which is then opened, given back or spent through
 * plantButtonCounter and choiceIsOpen. In creative mode nothing here is loaded or saved.
 */
#include "game/progression/unlocks/ProgressManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/foundation/assets/LevelSettingsSO.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/TotalScoreCalculator.h"

namespace game {
namespace {

/// Past the last unlock, each threshold lies this much further on for every threshold so far, up to a limit.
constexpr int kPointsPerThreshold = 10;
// From a count of 0 the gaps run 10, 20, 30, 40 and then stay at 40. Thresholds that unlocked
// plants count too, so after three grants the next gap is already 40.
constexpr int kMostThresholdsCounted = 4;

} // namespace

bool ProgressManager::IsAllPlantsSpawned() const
{
    // Both flags are needed, since SetIsSpawned does not look at whether the entry is unlocked.
    return std::ranges::all_of(objectsOnLevelList,
                               [](const auto& entry) { return entry.isUnlocked && entry.isSpawned; });
}

int ProgressManager::GetNextScoreToUnlock()
{
    const int total = TotalScoreCalculator::Instance->totalScore;
    // Uses the count from before this grant: with 0 the gap is 10, and raising the count first
    // would make it 20.
    const int next = ThresholdAfter(total, currentScoreMax, balanceScoreCounter);
    // An entry that the total has passed must not become a threshold, whoever hears of that total first.
    UnlockObjects(total);
    balanceScoreCounter = std::min(balanceScoreCounter + 1, kMostThresholdsCounted);
    SetPlantButtonCounter(plantButtonCounter + 1);
    currentScoreMax = next;
    return currentScoreMax;
}

int ProgressManager::ThresholdReachedBy(int total) const
{
    int threshold = currentScoreMax;
    // Each step raises the threshold, so the loop ends. With unlocks at 10, 20 and 30, a threshold
    // of 10, a count of 0 and a total of 35, it goes to 30, then by 2 * 10 to 50, and stops.
    for (int counted = balanceScoreCounter; total >= threshold; counted = std::min(counted + 1, kMostThresholdsCounted))
        threshold = ThresholdAfter(total, threshold, counted);
    return threshold;
}

int ProgressManager::ThresholdAfter(int total, int threshold, int counted) const
{
    // The first match by position, not the lowest score, so the list is expected in ascending
    // order.
    const auto locked = std::ranges::find_if(objectsOnLevelList, [&](const ObjectOnLevel& entry) {
        return !entry.isUnlocked && entry.scoreToUnlock > total;
    });
    if (locked != objectsOnLevelList.end())
        return locked->scoreToUnlock;
    // The total has jumped over the remaining unlocks: the last of them comes first, and the gaps
    // are measured from there.
    if (!objectsOnLevelList.empty() && threshold < objectsOnLevelList.back().scoreToUnlock)
        return objectsOnLevelList.back().scoreToUnlock;
    return threshold + std::min(counted + 1, kMostThresholdsCounted) * kPointsPerThreshold;
}

void ProgressManager::MinusPlantButtonCounter()
{
    // Set before the event is raised, so that a listener that asks IsChoiceOpen gets the new
    // state.
    choiceIsOpen = true;
    SetPlantButtonCounter(plantButtonCounter - 1);
}

void ProgressManager::PlusPlantButtonCounter()
{
    // Cleared as the count goes back up; otherwise a save would count this choice twice.
    choiceIsOpen = false;
    SetPlantButtonCounter(plantButtonCounter + 1);
}

void ProgressManager::LoadProgress(const PlayerProgress& progress)
{
    if (progress.CreativeMode)
        return;
    const LevelProgress& level = progress.RunningLevel();
    balanceScoreCounter = std::clamp(level.BalanceScoreCounter, 0, kMostThresholdsCounted);
    // A save with a lower threshold does not pull back the one that OnCreate set.
    currentScoreMax = std::max(currentScoreMax, level.MaxScore);
    if (NewScoreUI::Instance)
        NewScoreUI::Instance->UpdateMaxScore(currentScoreMax);
    IsSpawnButtonVisible = level.IsSpawnButtonVisible;
    // Must come before the saved entries are applied: their flags replace this result, which lasts
    // just for positions without a record.
    UnlockObjects(TotalScoreCalculator::Instance->totalScore);
    PlantsForLoad = level.PlantsOnButton_new;
    for (const InfoForObjectsOnLevel& saved : level.infoForObjects) {
        // The save may hold positions that this level's list lacks.
        if (saved.ID < 0 || saved.ID >= GetObjectOnLevelListCount())
            continue;
        ObjectOnLevel& entry = objectsOnLevelList[saved.ID];
        entry.quantity = saved.quantity;
        entry.isSpawned = saved.isSpawned;
        entry.isUnlocked = saved.isUnlocked;
    }
    SetPlantButtonCounter(level.PlantButtonCounter);
    OnLoadIsFinished.Raise();
}

void ProgressManager::UpdateProgress(PlayerProgress& progress)
{
    if (progress.CreativeMode)
        return;
    LevelProgress& level = progress.RunningLevel();
    level.Score = TotalScoreCalculator::Instance->totalScore;
    level.MaxScore = currentScoreMax;
    // A choice opened ahead of the bar's count leaves the counter at -1, which is saved as 0.
    level.PlantButtonCounter = plantButtonCounter + (choiceIsOpen ? 1 : 0);
    level.BalanceScoreCounter = balanceScoreCounter;
    level.IsSpawnButtonVisible = IsSpawnButtonVisible || choiceIsOpen;
    level.PlantsOnButton_new = PlantsOnPanel;
    level.infoForObjects.clear();
    // The ID is the position in the list, so reordering a level's offers would give old saves'
    // flags to other plants.
    for (int id = 0; const ObjectOnLevel& entry : objectsOnLevelList)
        level.infoForObjects.push_back({id++, entry.isUnlocked, entry.quantity, entry.isSpawned});
    // True when the running level is the progress record's own base part and not a separate
    // record.
    if (&level == &progress)
        progress.currentLevel = engine::Scene::Get().Name();
}

void ProgressManager::OnCreate()
{
    Instance = this;
    // WarnAboutOrder reads position 0 and would throw on an empty list.
    if (levelSettingsSO.objectsOnLevel.empty())
        throw std::invalid_argument("the level offers no plants");
    for (const auto& offer : levelSettingsSO.objectsOnLevel)
        objectsOnLevelList.push_back({offer.objectSO, offer.scoreToUnlock, offer.maxQuantity});
    WarnAboutOrder();
    // Plants that cost nothing are unlocked first, so that the opening threshold is one still to
    // be earned.
    UnlockObjects(0);
    const ObjectOnLevel* locked = FirstLocked();
    currentScoreMax = locked ? locked->scoreToUnlock : levelSettingsSO.scoreMax;
}

void ProgressManager::OnStart()
{
    PlantCreatingSystem::Instance->OnPlantCreated.Subscribe(
        this,
        [this](const PlantCreatingSystem::OnPlantCreatedEventArgs& created) { OnPlantCreated.Raise({created.GUID}); });
    MovementSystem::Instance->OnCancelMoving.Subscribe(
        this, [this](const ObjectSO& plant, const std::string& guid) { SpawnButtonOnPanel.Raise(plant, guid); });
    // Every end of a carry, once the total has been recounted.
    TotalScoreCalculator::Instance->OnTotalScoreChanged.Subscribe(
        this, [this] { UnlockObjects(TotalScoreCalculator::Instance->totalScore); });
}

void ProgressManager::WarnAboutOrder() const
{
    int highest = GetScoreToUnlock(0);
    for (int index = 1; index < GetObjectOnLevelListCount(); ++index) {
        // Compared with the highest score so far, not the neighbour: 0, 30, 10, 20 warns for
        // positions 2 and 3. The list itself stays unsorted.
        if (GetScoreToUnlock(index) < highest)
            engine::Log::Warning("Wrong order in objectsOnLevelList object№" + std::to_string(index));
        highest = std::max(highest, GetScoreToUnlock(index));
    }
}

void ProgressManager::UnlockObjects(int totalScore)
{
    // An unlocked entry stays unlocked when the total falls again.
    for (ObjectOnLevel& entry : objectsOnLevelList)
        entry.isUnlocked = entry.isUnlocked || entry.scoreToUnlock <= totalScore;
}

const ProgressManager::ObjectOnLevel* ProgressManager::FirstLocked() const
{
    const auto locked = std::ranges::find(objectsOnLevelList, false, &ObjectOnLevel::isUnlocked);
    return locked == objectsOnLevelList.end() ? nullptr : &*locked;
}

void ProgressManager::SetPlantButtonCounter(int count)
{
    plantButtonCounter = count;
    UpdateButtonCount.Raise(count);
}

} // namespace game
