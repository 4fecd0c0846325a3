#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"

namespace game {

struct LevelSettingsSO;
struct ObjectSO;

/// The level's plants and which are unlocked, the score bar's thresholds, and the plant choices that wait to be made.
class ProgressManager final : public engine::Component, public ISavedProgress {
public:
    struct OnPlantCreatedEventArgs {
        std::string GUID;
    };

    static inline Ref<ProgressManager> Instance;

    /// The level offers at least one plant, and outlives the component.
    explicit ProgressManager(const LevelSettingsSO& levelSettingsSO) : levelSettingsSO(levelSettingsSO) {}

    Event<OnPlantCreatedEventArgs> OnPlantCreated;
    /// The number of waiting choices. It is -1 for a moment when a choice is opened ahead of the bar's count.
    Event<int> UpdateButtonCount;
    Event<> OnLoadIsFinished;
    /// A carried plant was sent back; with its skin's GUID.
    Event<const ObjectSO&, const std::string&> SpawnButtonOnPanel;

    bool IsSpawnButtonVisible = true;

    // The level's list, by position. A position that it lacks throws std::out_of_range.
    int GetObjectOnLevelListCount() const { return static_cast<int>(objectsOnLevelList.size()); }
    bool IsUnlocked(int index) const { return objectsOnLevelList.at(index).isUnlocked; }
    bool IsSpawned(int index) const { return objectsOnLevelList.at(index).isSpawned; }
    void SetIsSpawned(int index, bool value) { objectsOnLevelList.at(index).isSpawned = value; }
    int GetScoreToUnlock(int index) const { return objectsOnLevelList.at(index).scoreToUnlock; }
    const ObjectSO& GetObjectSO(int index) const { return *objectsOnLevelList.at(index).objectSO; }
    bool IsAllPlantsSpawned() const;

    /// Grants one plant choice and returns the next threshold.
    int GetNextScoreToUnlock();
    /// The threshold that the score bar would show once the total had come so far, past as many thresholds as it
    /// reaches; nothing is granted.
    int ThresholdReachedBy(int total) const;
    /// A choice has been opened. Until it is made or given back, a save still counts it as waiting.
    void MinusPlantButtonCounter();
    /// The open choice is given back.
    void PlusPlantButtonCounter();
    /// The open choice is spent.
    void ChoiceMade() { choiceIsOpen = false; }
    bool IsChoiceOpen() const { return choiceIsOpen; }

    /// The GUIDs of the panel's plants. The panel keeps the list; it is saved from here.
    std::vector<std::string>& GetPlantsOnPanel() { return PlantsOnPanel; }
    const std::vector<std::string>& GetPlantsForLoad() const { return PlantsForLoad; }

    void LoadProgress(const PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

private:
    struct ObjectOnLevel {
        const ObjectSO* objectSO;
        int scoreToUnlock;
        int quantity;
        bool isUnlocked = false;
        bool isSpawned = false;
    };

    void OnCreate() override;
    void OnStart() override;

    void WarnAboutOrder() const;
    void UnlockObjects(int totalScore);
    /// The threshold after one that a total has reached, with so many thresholds counted before it.
    int ThresholdAfter(int total, int threshold, int counted) const;
    const ObjectOnLevel* FirstLocked() const;
    void SetPlantButtonCounter(int count);

    const LevelSettingsSO& levelSettingsSO;
    std::vector<ObjectOnLevel> objectsOnLevelList;
    std::vector<std::string> PlantsOnPanel;
    std::vector<std::string> PlantsForLoad;
    int currentScoreMax = 0;
    int plantButtonCounter = 0;
    int balanceScoreCounter = 0;
    bool choiceIsOpen = false;
};

} // namespace game
