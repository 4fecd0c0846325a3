#include "game/foundation/translation/LocalizedLabel.h"
#include "game/room/plants/ClearView.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/tutorial/ClearOfTheWork.h"
#include "game/story_ui/tutorial/TutorialUI.h"

namespace game {

using namespace engine;

TutorialUI& BuildTutorial(Widget canvas)
{
    const Widget panel = canvas.AddGroup("Tutorial").Fill();
    auto& tutorial = panel.Add<TutorialUI>();
    // It does not block the pointer, so the keys that it teaches work wherever the pointer rests.
    const Widget card = panel.AddPanel("card").Tint("mint").At(Anchor::Top, 100, -20).Row(18).Padding(26, 16);
    tutorial.background = card;
    // Off the plants and the things that it speaks of: at the top, or else above the panel of plants at the foot of the
    // screen, or else at the left under the score. It fades from over the thing in the hand, as the other cards do.
    card.Add<ClearOfTheWork>().places = {
        {Anchor::Top, {100, -20}}, {Anchor::Bottom, {0, 200}}, {Anchor::TopLeft, {40, -140}}};
    card.Add<ClearView>();
    card.AddIcon("sprout", 56);
    for (int step = 0; step < kTutorialStepCount; ++step)
        tutorial.tutorialList.push_back(card.AddText(Tr("Tutorial.Step_" + std::to_string(step)))
                                            .FontSize(26)
                                            .Width(640)
                                            .Aligned(TextAlign::Left)
                                            .Hidden());
    return tutorial;
}

} // namespace game
