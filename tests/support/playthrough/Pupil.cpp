#include "support/playthrough/Pupil.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/ShowPlantInfoUI.h"
#include "game/story_ui/tutorial/TutorialUI.h"
#include "support/TestHost.h"
#include "support/playthrough/Stuck.h"

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;
using enum TutorialStep;

void Pupil::LearnTheControls()
{
    Read(TakePlant);
    gardener.TakeFromPanel();
    Read(SetItDown);
    gardener.PlaceWell();
    Read(MeetNeeds);
    gardener.TakeFromPanel();
    gardener.PlaceWell();
    Read(ReachScore);
    LearnToChoose();

    Read(MovePlant);
    mover.PickUp(PlantsOnSceneCollection::Instance->collection.front()->entity());
    Read(SendItBack);
    gardener.SendBack();
    LearnTheCamera();

    Read(ShowPlantInfo);
    mover.Press(The<ShowPlantInfoUI>().button->entity());
    Read(ReachNextScore);
    mover.Press(The<ShowPlantInfoUI>().button->entity());
}

void Pupil::LearnToChoose()
{
    Read(OpenChoice);
    gardener.OpenChoice();
    const std::vector<const NextPlantUI*> cards = gardener.ChooseCards();
    Read(FirstCard);
    mover.Press(cards.front()->entity());
    Read(SecondCard);
    mover.Press(cards.back()->entity());
    Read(ConfirmChoice);
    gardener.ConfirmChoice();
}

void Pupil::LearnTheCamera()
{
    const auto tryKeys = [this](std::initializer_list<Key> keys) {
        constexpr int kFrames = 4;
        for (const Key key : keys) {
            host.input.Hold(key);
            host.Step(kFrames);
            host.input.Release(key);
        }
    };
    host.input.MoveMouse(Vec2(Screen::Size()) / 2.0F);
    Read(PanCamera);
    tryKeys({Key::W, Key::S, Key::A, Key::D});
    Read(TurnCamera);
    tryKeys({Key::Q, Key::E});
    Read(ZoomCamera);
    for (const float notches : {1.0F, -1.0F}) {
        host.input.Wheel(notches);
        host.Step();
    }
}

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
    mover.Await([&] { return tutorial.Step() == step && !tutorial.entity().IsActive(); },
                "the tutorial to end at step " + std::to_string(static_cast<int>(step)));
}

} // namespace support
