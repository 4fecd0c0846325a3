/*
 * Follows the tutorial hint by hint: Read waits until a hint shows, and Follow does the deed it
 * asks for through mover or gardener. Steps are walked by number, so the enum's order is the order
 * of the lessons and also the index into the list of hints. Since an interruption may come between
 * hint and deed, deeds look at what is in the hand or open instead of relying on the step before.
 */
#include "support/playthrough/Pupil.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/ShowPlantInfoUI.h"
#include "game/story_ui/tutorial/TutorialUI.h"
#include "support/TestHost.h"
#include "support/playthrough/Stuck.h"

#include <ranges>

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;
using enum TutorialStep;

void Pupil::LearnTheControls(const std::function<void()>& interruption)
{
    for (int number = 0; number < static_cast<int>(ReachNextScore); ++number) {
        const auto step = static_cast<TutorialStep>(number);
        Read(step);
        if (interruption) {
            // After an interruption at ReachScore the bar may already be full, so the hint to
            // expect is the next one, OpenChoice.
            interruption();
            // The bar fills without the player.
            Read(step == ReachScore ? OpenChoice : step);
        }
        Follow(step);
    }
    Read(ReachNextScore);
}

void Pupil::Follow(TutorialStep step)
{
    // A restart may have emptied the hand, so the steps that need a plant in it fetch one only if
    // nothing is carried.
    const bool carrying = MovementSystem::Instance->isMoving;
    switch (step) {
    case TakePlant: gardener.TakeFromPanel(); break;
    case SetItDown:
    case MeetNeeds:
        if (!carrying)
            gardener.TakeFromPanel();
        gardener.PlaceWell();
        break;
    case OpenChoice: SelectCards(0); break;
    case FirstCard: SelectCards(1); break;
    case SecondCard: SelectCards(2); break;
    case ConfirmChoice:
        // The two cards are selected again in case an interruption has undone the choice; those
        // still selected are left alone.
        SelectCards(2);
        gardener.ConfirmChoice();
        break;
    case MovePlant:
    case SendItBack:
        if (!carrying)
            mover.PickUp(PlantsOnSceneCollection::Instance->collection.front()->entity());
        if (step == SendItBack)
            gardener.SendBack();
        break;
    case PanCamera:
    case TurnCamera:
    case ZoomCamera: MoveCamera(step); break;
    case ShowPlantInfo:
        mover.Press(The<ShowPlantInfoUI>().button->entity());
        mover.Press(The<ShowPlantInfoUI>().button->entity());
        break;
    default: break; // The two plants that were just placed fill the bar.
    }
}

// Makes sure that the first `count` cards are selected; 0 merely opens the window.
void Pupil::SelectCards(int count)
{
    const ChooseNextPlantWindowUI& window = *ChooseNextPlantWindowUI::Instance;
    if (!window.entity().IsActive())
        gardener.OpenChoice();
    for (NextPlantUI* card : gardener.ChooseCards() | std::views::take(count))
        if (!window.IsPlantSelected(*card))
            mover.Press(card->entity());
}

void Pupil::MoveCamera(TutorialStep step)
{
    SimulatedPointer& pointer = mover.player.pointer;
    // The camera takes no orders while the pointer is on the interface.
    pointer.MoveTo(Vec2(Screen::Size()) / 2.0F);
    // Taken once, so both directions are measured from the starting point: first 5 units ahead and
    // to the right of it, then 5 behind and to the left.
    const Vec3 rig = CameraMovement::Instance->entity().Position();
    for (const bool either : {true, false}) {
        if (step == PanCamera)
            for (const Vec3& way : {kForward, kRight})
                pointer.Pan(rig + way * (either ? 5.0F : -5.0F));
        else if (step == TurnCamera)
            pointer.Turn(either);
        else
            pointer.Zoom(either);
        host.Step();
    }
}

// Going to whichever floor is not shown works from either one.
void Pupil::LearnToChangeFloors()
{
    Read(SwitchFloor);
    mover.ShowFloor(!ShowsUpstairs());
    AwaitEndAt(Finished);
    Require(!CurrentProgress().IsTutorial, "the tutorial has ended, but the save does not say so");
}

void Pupil::Read(TutorialStep step)
{
    const int number = static_cast<int>(step);
    const Entity& hint = *The<TutorialUI>().tutorialList.at(number);
    mover.Await([&] { return hint.IsActive(); }, "tutorial hint " + std::to_string(number));
}

void Pupil::AwaitEndAt(TutorialStep step)
{
    const TutorialUI& tutorial = The<TutorialUI>();
    // Both are needed: the step alone could be reached while the panel is still up.
    mover.Await([&] { return tutorial.Step() == step && !tutorial.entity().IsActive(); },
                "the tutorial to end at step " + std::to_string(static_cast<int>(step)));
}

} // namespace support
