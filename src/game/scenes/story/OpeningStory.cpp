/*
 * Fills the canvas with a card that carries a CutsceneUI and gives that component five picture and
 * caption pairs in page order, all hidden at first, while the prompt to continue stays visible
 * from the start.
 */
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/dialogue/CutsceneUI.h"

namespace game {

using namespace engine;

CutsceneUI& BuildOpeningStory(Widget canvas)
{
    constexpr int kPages = 5;
    const Widget root = canvas.AddCard("flat").Named("OpeningStory").Tint("cream").Fill().Radius(0);
    auto& story = root.Add<CutsceneUI>();
    // Pages count from 1 because the number becomes part of two names: the pass for page 1 takes
    // opening_1.svg and Opening.Page_1, and its pair is pushed first.
    for (int page = 1; page <= kPages; ++page) {
        const std::string number = std::to_string(page);
        const Widget picture = root.AddPicture(Sprite::Art("art/story/opening_" + number + ".svg"), 1440, 760)
                                   .At(Anchor::Center, 0, 100)
                                   .Hidden();
        const Widget caption = root.AddText(Tr("Opening.Page_" + number))
                                   .FontSize(40)
                                   .Size(1440, 150)
                                   .At(Anchor::Center, 0, -370)
                                   .Centered()
                                   .Hidden();
        story.cutscenePartsList.push_back({picture, caption});
    }
    root.AddText(Tr("Dialogue.Continue"), "muted").At(Anchor::Bottom, 0, 36);
    return story;
}

} // namespace game
