#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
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
