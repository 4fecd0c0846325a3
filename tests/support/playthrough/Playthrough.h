#pragma once

#include "support/GameHost.h"
#include "support/playthrough/Pupil.h"
#include "support/playthrough/TaskSolver.h"

namespace support {

/// Plays the game as a new player would, with one kind of device alone: the mouse and the keyboard, a gamepad, or
/// fingers. It reads the scene to decide where to
/// point, and never changes it by other means. Whatever goes wrong, an error in the log or a missing translation
/// included, throws Stuck.
class Playthrough {
public:
    /// Level 0 starts with no save, at the title menu. A later one starts from a save that has just got there.
    Playthrough(int firstLevel, std::uint64_t seed, Drawing drawing = Drawing::Off,
                engine::PointerDevice device = engine::PointerDevice::Mouse);

    /// The running room: its conversations, its tutorial, all its tasks and its goal. On the way, and again at the
    /// end, the player quits, starts the game anew, and must find the room as it was.
    void FinishRoom();
    /// Through the last conversation and the summary to the next room. After the story's last, that leads through the
    /// end-of-game window to the add-on chapter, and after that back to the story.
    void LeaveRoom();

    /// From the title menu through the first room's lessons, quitting at every hint, whatever is in the hand or open.
    void LearnInFitsAndStarts();

    int Level() const;
    /// What the player was at when it threw.
    const std::string& Doing() const { return doing; }

    GameHost host;
    Mover mover;

private:
    void StartNewGame();
    void DoTasks();
    void DoTask(int index);
    void ReachGoal();
    void Restart();
    void QuitAndComeBack();
    void HearConversation();
    /// Takes the call or the visit, if one is waiting.
    void AnswerPrompt();
    void OpenAddOnChapter();
    void AwaitRoom(int level);
    void CheckLog() const;

    Gardener gardener{mover};
    TaskSolver solver{mover, gardener};
    Pupil pupil{mover, gardener};
    std::string doing;
    /// In the running room.
    int conversationsHeard = 0;
};

} // namespace support
