#pragma once

#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/startup/GameSetup.h"
#include "support/TestHost.h"

#include <optional>
#include <string>
#include <vector>

namespace support {

struct GameOptions {
    /// Goes straight into this scene, past the curtain, with the menu, tutorial and dialogues out of the way. Left
    /// empty, the game starts as it does for a player, and the host returns with the first room behind its curtain.
    std::string scene;
    /// Becomes the save file before the start. With a `scene` it defaults to QuietProgress().
    std::optional<game::PlayerProgress> progress;
    /// Builds every room in place of the real ones.
    std::function<void(engine::Entity& root)> room;
    /// A temporary one unless it is given.
    std::string saveFolder;
    std::shared_ptr<engine::FileSystem> files = std::make_shared<engine::FileSystem>();
    std::uint64_t seed = 1;
    Drawing drawing = Drawing::Off;
};

/// A new game's record with nothing left to be shown: no opening story, tutorial, help or dialogue.
game::PlayerProgress QuietProgress();

/// Every room a player can enter: each level's story room, then its creative room.
std::vector<std::string> AllRooms();

/// A TestHost that runs the whole game: `GameHost host({.scene = "Level_3_New"})`.
class GameHost : public TestHost {
public:
    explicit GameHost(GameOptions options = {});

    game::PlayerProgress& Progress() const;
    /// What the save file holds now.
    game::PlayerProgress Saved() const;
    std::string SavePath() const;
    std::string SceneName() const;

    /// Plays until the room that was asked for has loaded, has taken its state from the save, and has been saved.
    void WaitForRoom();
    /// Plays on until the curtain has gone and the player may act.
    void WaitForCurtain();

    /// The screen at the size the game's window opens at, and a second for the room to settle in it: the room as a
    /// player first sees it.
    void SettleAtTheFirstWindowSize();
    /// The screen at that size alone.
    static void ShowAtTheFirstWindowSize();

    /// Closes the window, which saves, and starts the game again from the file. Returns past the curtain.
    void QuitAndRestart();
    /// The same without the last save, as after a power cut.
    void KillAndRestart();

private:
    void Start();

    GameOptions options;
    /// While set, rooms are left empty: the way to `options.scene` leads through one.
    bool passingThrough = false;
};

} // namespace support
