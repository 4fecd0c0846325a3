#pragma once

namespace game {

/// The steps of the story's tutorial. The numbers are in the save.
enum class TutorialStep {
    TakePlant,
    SetItDown,
    MeetNeeds,
    ReachScore,
    OpenChoice,
    FirstCard,
    SecondCard,
    ConfirmChoice,
    MovePlant,
    SendItBack,
    PanCamera,
    TurnCamera,
    ZoomCamera,
    ShowPlantInfo,
    ReachNextScore,
    CarryOn,
    ReachGoal,
    LeaveRoom,
    DoTask,
    TaskDone,
    SwitchFloor,
    Finished,
};

inline constexpr int kTutorialStepCount = static_cast<int>(TutorialStep::Finished) + 1;

} // namespace game
