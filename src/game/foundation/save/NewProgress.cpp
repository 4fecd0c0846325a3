/*
 * Builds and resets the player's record. A new game is a cleared story plus first-launch flags,
 * default volumes and the creative rooms, while clearing alone resets the story and leaves the
 * rest. Upgrading and the helpers for rooms and dialogues add only absent entries, so they can run
 * on a record that is already in use without losing progress.
 */
#include "game/foundation/save/NewProgress.h"

#include "game/foundation/levels/Levels.h"

namespace game {
namespace {

constexpr int kStartingCoins = 3;
constexpr float kDefaultMusicVolume = 0.3F;
constexpr float kDefaultSoundVolume = 0.9F;
constexpr const char* kFirstPlant = "1c95b5c6-3c01-43d4-98f2-cf5cabf67a87";
constexpr const char* kSecondPlant = "67c36571-be82-4f35-a57a-fb5ff3b22739";

void AddMissingDialogues(PlayerProgress& progress, int level)
{
    const std::string scene = Levels::Scene(level);
    // An entry that exists keeps its flag, so a dialogue already shown does not come back. An id
    // without a dialogue gets an entry too, set to false.
    for (int id = 0; id < Levels::kDialogueCount; ++id)
        progress.DialogsStart.TryAdd(Levels::DialogueKey(scene, id), Levels::HasDialogue(scene, id));
}

void AddMissingCreativeRoom(PlayerProgress& progress, int level)
{
    const std::string scene = Levels::CreativeScene(level);
    // Checked first because operator[] would create the entry, and initializing a room that exists
    // would touch what the player has placed there.
    if (!progress.CreativeModeProgresses.Contains(scene))
        progress.CreativeModeProgresses[scene].InitializeLevelData(level);
}

} // namespace

PlayerProgress NewProgress()
{
    PlayerProgress progress;
    // Must precede the assignments below: it replaces the whole story part, PlantsOnButton_new
    // included.
    ClearProgress(progress);
    progress.version = PlayerProgress::kVersion;
    progress.IsFirstLaunch = true;
    progress.IsFirstLaunchCreativeMode = true;
    progress.PlantsOnButton_new = {kSecondPlant, kFirstPlant};
    progress.MusicVolume = kDefaultMusicVolume;
    progress.SoundVolume = kDefaultSoundVolume;
    AddMissingRooms(progress);
    for (int level = 0; level < Levels::kCount; ++level)
        progress.CreativeModeNewLevels.push_back(level);
    return progress;
}

// Assigns only the LevelProgress part as a whole, so level fields not named there return to their
// defaults, while PlayerProgress's own members change only where they are set one by one below.
void ClearProgress(PlayerProgress& progress)
{
    // The first room opens with two plants on the panel in place of a choice.
    static_cast<LevelProgress&>(progress) = {.PlantsOnButton_new = {kFirstPlant, kSecondPlant},
                                             .IsSpawnButtonVisible = true};
    progress.IsTutorial = true;
    progress.TutorialStep = 0;
    progress.currentLevel = Levels::Scene(0);
    progress.IsShowJournal = false;
    progress.Coins = kStartingCoins;
    progress.LevelStartCoins = kStartingCoins;
    progress.ShowCurtain = true;
    // Emptied first because AddMissingDialogues never changes an existing entry; otherwise
    // dialogues already shown would stay off in the new story.
    progress.DialogsStart.clear();
    for (int level = 0; level < Levels::kCount; ++level)
        AddMissingDialogues(progress, level);
    // Replaces the whole map, so progress in the add-on chapter starts again too.
    progress.DLCProgress = {{Levels::Scene(Levels::kAddOn), DLC_Progress()}};
}

void UpgradeProgress(PlayerProgress& progress)
{
    progress.DLCProgress.TryAdd(Levels::Scene(Levels::kAddOn), {});
    AddMissingDialogues(progress, Levels::kAddOn);
    // A file that has the chapter's creative room and does not list it as new has had it opened.
    const bool roomIsNew = !progress.CreativeModeProgresses.Contains(Levels::CreativeScene(Levels::kAddOn));
    // Creates the room, so `roomIsNew` has to be worked out before this call.
    AddMissingCreativeRoom(progress, Levels::kAddOn);
    // The count keeps the level from being listed twice when the file already names it as new.
    if (roomIsNew && std::ranges::count(progress.CreativeModeNewLevels, Levels::kAddOn) == 0)
        progress.CreativeModeNewLevels.push_back(Levels::kAddOn);
    progress.version = PlayerProgress::kVersion;
}

void AddMissingRooms(PlayerProgress& progress)
{
    // Without an entry here, RunningLevel would fall back to the story's record while the chapter
    // is played.
    progress.DLCProgress.TryAdd(Levels::Scene(Levels::kAddOn), {});
    for (int level = 0; level < Levels::kCount; ++level)
        AddMissingCreativeRoom(progress, level);
}

} // namespace game
