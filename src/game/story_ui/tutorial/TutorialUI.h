#pragma once

#include "game/foundation/EngineNames.h"
#include "game/story_ui/tutorial/TutorialStep.h"

#include <optional>
#include <set>

namespace game {

class ChooseNextPlantWindowUI;
class NewPlantButtonUI;
class NewScoreUI;
class ShowPlantInfoUI;
class SwitchFloorButton;

/// The panel that teaches the first three rooms, one hint at a time. Events tick steps off; each frame it moves on by
/// at most one. It must start before the save is loaded, whose floor switch counts as the first.
class TutorialUI final : public engine::Component {
public:
    /// One hint to a step.
    std::vector<Ref<Entity>> tutorialList;
    Ref<Entity> background;
    Ref<NewPlantButtonUI> newPlantButtonUI;
    Ref<ChooseNextPlantWindowUI> chooseNextPlantWindowUI;
    Ref<NewScoreUI> newScoreUI;
    // These two may be empty.
    Ref<ShowPlantInfoUI> showPlantInfoUI;
    Ref<SwitchFloorButton> switchFloorButton;

    TutorialStep Step() const { return tutorialStep; }
    void Show() const { entity().SetActive(true); }
    void Hide() const { entity().SetActive(false); }

private:
    enum class CameraInput { Up, Down, Left, Right, TurnLeft, TurnRight, ZoomIn, ZoomOut };

    void OnStart() override;
    void OnUpdate() override;

    void ListenToRoom();
    void ListenToProgression();
    void ListenToCamera();
    /// A handler that ticks the step off whenever it is called.
    auto Ticks(TutorialStep step)
    {
        return [this, step] { done.insert(step); };
    }
    void TickIfCurrent(TutorialStep step);
    void NoteCamera(TutorialStep step, float amount, CameraInput negative, CameraInput positive);

    bool IsCurrentStepDone() const;
    void Advance();
    void ShowTutorial(TutorialStep step);

    TutorialStep tutorialStep = TutorialStep::TakePlant;
    /// Where to go back to after a plant choice that the player opened early.
    TutorialStep saveStep = TutorialStep::TakePlant;
    std::optional<TutorialStep> currentShowTutorialStep;
    std::set<TutorialStep> done;
    std::set<CameraInput> cameraInputs;
    int plantCardClickCount = 0;
    int switchFloorClickCount = 0;
    bool dialogEnds = false;
};

} // namespace game
