/*
 * Runs the tutorial as a state machine over TutorialStep. Handlers subscribed at the start note
 * what the player did, in `done`, `cameraInputs` and two counters; OnUpdate then asks
 * IsCurrentStepDone about the current step and lets Advance pick the next. Keeping the events
 * apart from the moves lets some steps be passed by something the player did earlier. Progress is
 * recorded as a step number, which OnStart reads back, while the notes start empty with each
 * panel.
 */
#include "game/story_ui/tutorial/TutorialUI.h"

#include "engine/scene/Scene.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/ShowPlantInfoUI.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/GameMenuUI.h"

#include <algorithm>

namespace game {

using enum TutorialStep;

namespace {

// OnStart casts this number back to a step, so a step that changes its place in the enum changes
// the meaning of saved progress.
void Record(TutorialStep step)
{
    CurrentProgress().TutorialStep = static_cast<int>(step);
}

/// The hint gives way to every window, but for the cards window while it teaches the cards.
bool IsHintCovered(TutorialStep step)
{
    const Ref<GameMenuUI>& menu = GameMenuUI::Instance;
    if (!menu || !menu->IsAnyOverlayWindowActive())
        return false;
    // While the cards are taught, an open cards window settles it: the hint stays up, even if
    // another window is open too.
    const bool aboutCards = step == FirstCard || step == SecondCard || step == ConfirmChoice;
    return !aboutCards || !menu->IsChooseNextPlantWindowActive();
}

} // namespace

void TutorialUI::OnStart()
{
    // Subscribed before the panel may hide itself below, since this event is one that brings it
    // back.
    DialogueManager::Instance->StartTutorial.Subscribe(this, &TutorialUI::Show);
    ListenToRoom();
    ListenToProgression();
    ListenToCamera();

    const PlayerProgress& progress = CurrentProgress();
    // A number outside the enum, such as -1 or 22, becomes Finished, whose first update ends the
    // tutorial and hides the panel.
    const bool known = progress.TutorialStep >= 0 && progress.TutorialStep < kTutorialStepCount;
    tutorialStep = known ? static_cast<TutorialStep>(progress.TutorialStep) : Finished;
    background->SetActive(false);
    // A restart of the first room leaves its conversation owed for good, which must not silence the later rooms.
    const std::string firstRoom = Levels::Scene(0);
    if (engine::Scene::Get().Name() == firstRoom &&
        progress.DialogsStart.ValueOr(Levels::DialogueKey(firstRoom, Dialogue::kOpening), false))
        Hide();
}

void TutorialUI::ListenToRoom()
{
    MovementSystem& carrying = *MovementSystem::Instance;
    // Ticks remembers an event that comes before its step, so the step passes as soon as it is
    // reached. TickIfCurrent drops such an event, and the player has to do the thing during the
    // step.
    PlantCreatingSystem::Instance->OnFirstObjectCreated.Subscribe(this, Ticks(TakePlant));
    carrying.OnFirstObjectPlaced.Subscribe(this, [this] { TickIfCurrent(SetItDown); });
    carrying.OnFirstPlantPlaced.Subscribe(this, [this] { TickIfCurrent(MeetNeeds); });
    carrying.OnFirstPlantMoved.Subscribe(this, Ticks(MovePlant));
    carrying.OnFirstPlantCanceled.Subscribe(this, Ticks(SendItBack));
    if (showPlantInfoUI)
        showPlantInfoUI->OnFirstShowUIButtonClick.Subscribe(this, Ticks(ShowPlantInfo));
    if (switchFloorButton)
        switchFloorButton->SwitchFloorAction.Subscribe(this, [this] {
            // The first switch comes from loading the save, so the second is the player's own. The
            // count runs in any step, but it ticks only if SwitchFloor is current at that moment.
            if (++switchFloorClickCount == 2)
                TickIfCurrent(SwitchFloor);
        });
    // A room may have no current task, and then nothing is subscribed and DoTask is not ticked.
    if (const Ref<ITask> tasks = AllServices::Single<ITaskService>()->GetCurrentTask())
        tasks->TaskFinished.Subscribe(this, [this] { TickIfCurrent(DoTask); });
}

void TutorialUI::ListenToProgression()
{
    newPlantButtonUI->OnFirstClick.Subscribe(this, [this] {
        done.insert(OpenChoice);
        // The player opened the choice ahead of its lesson: teach it now and keep the interrupted
        // step for Advance to return to. The comparison relies on the order of the enum.
        if (tutorialStep < OpenChoice)
            saveStep = std::exchange(tutorialStep, OpenChoice);
    });
    // The count alone decides: the first click ticks FirstCard, each later one SecondCard. Advance
    // also reads the count to see whether the cards were taught already.
    chooseNextPlantWindowUI->OnPlantCardClick.Subscribe(
        this, [this] { done.insert(++plantCardClickCount == 1 ? FirstCard : SecondCard); });
    chooseNextPlantWindowUI->OnFirstPlantChosen.Subscribe(this, Ticks(ConfirmChoice));
    // Two steps share this event. Since neither call changes the current step, one event ticks one
    // of them at most, and the first score cannot also pass ReachNextScore.
    newScoreUI->OnTutorialScoreReached.Subscribe(this, [this] {
        TickIfCurrent(ReachScore);
        TickIfCurrent(ReachNextScore);
    });
    // Advance hid the panel after CarryOn, so it has to be shown again for the step to be checked
    // and the next hint to appear.
    NextLevelButtonUI::Instance->OnNextLevelButtonActivation.Subscribe(this, [this] {
        if (tutorialStep == ReachGoal)
            Show();
    });
    NextLevelButtonUI::Instance->OnButtonClickForTutorial.Subscribe(this, Ticks(LeaveRoom));
}

void TutorialUI::ListenToCamera()
{
    InputManager& input = *InputManager::Instance;
    input.OnCameraMove.Subscribe(this, [this](const InputManager::OnCameraMoveEventArgs& e) {
        NoteCamera(PanCamera, e.inputVector.x, CameraInput::Left, CameraInput::Right);
        NoteCamera(PanCamera, e.inputVector.y, CameraInput::Down, CameraInput::Up);
    });
    input.OnCameraRotation.Subscribe(this, [this](const InputManager::OnCameraRotationEventArgs& e) {
        NoteCamera(TurnCamera, e.rotationVector.x, CameraInput::TurnLeft, CameraInput::TurnRight);
    });
    input.OnMouseScroll.Subscribe(this, [this](const InputManager::OnMouseScrollEventArgs& e) {
        NoteCamera(ZoomCamera, e.mouseScrollDeltaY, CameraInput::ZoomOut, CameraInput::ZoomIn);
    });
}

void TutorialUI::TickIfCurrent(TutorialStep step)
{
    if (tutorialStep == step)
        done.insert(step);
}

// Notes the direction from the sign of the amount, and only during the step that teaches it. A pan
// of (-1, 1) comes here twice and notes Left and Up; a zero axis notes nothing.
void TutorialUI::NoteCamera(TutorialStep step, float amount, CameraInput negative, CameraInput positive)
{
    if (tutorialStep == step && amount != 0)
        cameraInputs.insert(amount < 0 ? negative : positive);
}

void TutorialUI::OnUpdate()
{
    // Once the game has been seen unpaused this stays true, so a later pause does not hold the
    // hints back again.
    dialogEnds = dialogEnds || !InputManager::Instance->gamePause;
    if (dialogEnds) {
        background->SetActive(!IsHintCovered(tutorialStep));
        ShowTutorial(tutorialStep);
    }
    // Called on each update of this step, not just on the first, and also when the step came from
    // the save.
    if (tutorialStep == ReachScore)
        newScoreUI->StartTutorial();
    // The notes are checked once an update, so steps that were ticked early pass one by one over
    // several updates.
    if (IsCurrentStepDone())
        Advance();
}

bool TutorialUI::IsCurrentStepDone() const
{
    using enum CameraInput;
    // Both sides are sets and therefore sorted, as std::ranges::includes requires. Inputs beyond
    // the wanted ones do no harm.
    const auto seen = [this](const std::set<CameraInput>& wanted) {
        return std::ranges::includes(cameraInputs, wanted);
    };
    switch (tutorialStep) {
    case PanCamera: return seen({Up, Down, Left, Right});
    case TurnCamera: return seen({TurnLeft, TurnRight});
    case ZoomCamera: return seen({ZoomIn, ZoomOut});
    case ReachGoal:
        // A room that is loaded with its goal reached announces nothing.
        return NextLevelButtonUI::Instance->HasActivated();
    // These wait for nothing: they pass on the next update, and Advance then hides the panel.
    case CarryOn:
    case TaskDone:
    case Finished: return true;
    default: return done.contains(tutorialStep);
    }
}

// Picks the next step and decides what is recorded. The branches that jump leave the record and
// the hint alone; the next update shows the hint, and the next ordinary step is recorded again.
void TutorialUI::Advance()
{
    const auto next = static_cast<TutorialStep>(static_cast<int>(tutorialStep) + 1);
    if (tutorialStep == OpenChoice && plantCardClickCount > 0) {
        tutorialStep = MovePlant; // The cards were taught when the player opened them early.
    } else if (tutorialStep == ConfirmChoice && saveStep != TakePlant) {
        // Return from an early choice. If it was opened during MeetNeeds, the tutorial resumes
        // there, and on reaching OpenChoice again it skips to MovePlant. A saveStep of TakePlant
        // means there is nothing to go back to, and the last branch moves on.
        tutorialStep = saveStep;
    } else if (tutorialStep == CarryOn) {
        // std::exchange returns the old step, so CarryOn is recorded while ReachGoal becomes
        // current. A reload starts at CarryOn, passes it at once and hides the panel again to wait
        // for the goal.
        Record(std::exchange(tutorialStep, next));
        Hide();
    } else if (tutorialStep == ReachGoal) {
        // Records ReachGoal, not LeaveRoom. A reload checks the goal again through HasActivated
        // and comes back to LeaveRoom.
        Record(std::exchange(tutorialStep, next));
    } else if (tutorialStep == LeaveRoom || tutorialStep == TaskDone || tutorialStep == Finished) {
        // The lesson of this room is over; the move to the next room sets the next step.
        Record(tutorialStep);
        if (tutorialStep == Finished)
            CurrentProgress().IsTutorial = false;
        Hide();
    } else {
        Record(tutorialStep = next);
        ShowTutorial(next);
    }
}

void TutorialUI::ShowTutorial(TutorialStep step)
{
    // OnUpdate calls this repeatedly, so an unchanged step returns early. The optional starts
    // empty and equals no step, which makes the first call set every hint.
    if (std::exchange(currentShowTutorialStep, step) == step)
        return;
    // A hint's index is its step's number; a step past the end of the list shows no hint.
    for (int i = 0; i < std::ssize(tutorialList); ++i)
        tutorialList[i]->SetActive(i == static_cast<int>(step));
}

} // namespace game
