#pragma once

#include "game/foundation/save/CreativeModeProgress.h"
#include "game/foundation/save/LevelProgress.h"

namespace game {

/// All of the player's progress and settings: the save file's root. The field names are its keys. What it inherits is
/// the story level in play; components reach that through RunningLevel, which serves the add-on chapter too.
struct PlayerProgress : LevelProgress {
    static constexpr const char* kVersion = "0.70";

    std::string version;
    /// A creative room is loaded.
    bool CreativeMode = false;
    bool IsTutorial = false;
    int TutorialStep = 0;
    bool IsFirstLaunch = false;
    bool IsFirstLaunchCreativeMode = false;
    /// The story scene that the game opens with.
    std::string currentLevel;
    /// Only carried from file to file.
    OrderedMap<int, std::string> PlantsOnButton;

    /// Each owned skin's GUID, to that of its plant.
    OrderedMap<std::string, std::string> userCollection;
    /// The plants that have been on a card, in order of first showing.
    std::vector<std::string> userFirstPlantCollection;
    std::vector<std::string> userSkinsCollection;

    int Language = 0;
    int WindowMode = 0;
    bool MuteMusic = false;
    bool MuteSound = false;
    float MusicVolume = 0;
    float SoundVolume = 0;

    /// The journal button asks for attention.
    bool IsShowJournal = false;
    int Coins = 0;
    /// The balance that a restart returns to.
    int LevelStartCoins = 0;
    /// The numbers of the finished levels.
    std::vector<int> OpenedLevels;
    /// By scene name.
    OrderedMap<std::string, CreativeModeProgress> CreativeModeProgresses;
    /// By Levels::DialogueKey: true while that dialogue is still to be shown.
    OrderedMap<std::string, bool> DialogsStart;
    /// The creative levels that have not been opened yet.
    std::vector<int> CreativeModeNewLevels;
    bool showNewCreativeModeLevel = false;

    /// Coins spent, ever.
    int ACH_ExtractCoins = 0;
    int ACH_Cat = 0;
    int ACH_Dog = 0;
    /// Creative items created, ever.
    int ACH_ItemsCount = 0;
    /// The levels whose tasks have all been done.
    std::vector<int> ACH_TaskDoneList;
    /// Only carried from file to file.
    std::vector<int> AchievementList;

    /// The opening picture story is still to be shown.
    bool ShowCurtain = false;
    /// By scene name.
    OrderedMap<std::string, DLC_Progress> DLCProgress;

    /// The record of the loaded scene: its entry of DLCProgress if it has one, or else the story's.
    LevelProgress& RunningLevel();
    const LevelProgress& RunningLevel() const;

    bool operator==(const PlayerProgress&) const = default;
};

} // namespace game
