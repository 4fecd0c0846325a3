#pragma once

#include "game/foundation/services/AllServices.h"

#include <string>

namespace game {

class GameStateMachine;
class IPersistentProgressService;

/// The only way to change rooms. The present scene lives on until the end of the frame.
class Loader final : public IService {
public:
    Loader(GameStateMachine& gameStateMachine, IPersistentProgressService& progressService)
        : gameStateMachine(gameStateMachine), progressService(progressService)
    {
    }

    /// The level of the last creative room that was opened.
    int currentCreativeModeSceneNumber = 0;
    /// True until the main menu has opened by itself once, in the first room after the program starts.
    bool showMenu = true;

    /// Records the loaded level as finished and goes on: to the next one, from the add-on chapter back to the story,
    /// and from the last level nowhere.
    void LoadNextScene();
    /// Returns to the story level in play.
    void LoadStoryModeLevel();
    void LoadDLCLevel(const std::string& dlcLevelName);
    /// 0 to 11.
    void LoadCreativeModeLevel(int levelNumber);
    /// The loaded story level or add-on chapter from its beginning, with the coins it began with.
    void StartLevelOver();
    void StartNewGame();

private:
    void AddLevelIfNew(int level);
    /// Deals with the two levels that have no successor; false for any other.
    bool HandleSpecialLevels(int level);
    void Open(const std::string& sceneName);

    GameStateMachine& gameStateMachine;
    IPersistentProgressService& progressService;
};

} // namespace game
