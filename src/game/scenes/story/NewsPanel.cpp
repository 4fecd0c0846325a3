/*
 * Builds the news card of the main menu: a picture, a header, a scrolling text and a button for
 * more. The component gets its settings when it is added and its widgets one by one after that.
 * Asking for the news comes last, tied to the change of language, so that the widgets are in place
 * before any answer needs them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/news/UIDisplayNews.h"
#include "game/story_ui/widgets/OpenHyperlinks.h"

namespace game {

using namespace engine;

void BuildNewsPanel(Widget menu)
{
    // The width less the padding, 440 - 2 * 20, leaves the 400 that the picture, the header and
    // the text column are given.
    const Widget card =
        menu.AddCard().Named("News").At(Anchor::BottomRight, -32, 116).Width(440).Column(12).Padding(20);
    auto& news = card.Add<UIDisplayNews>(NewsSettings::Load());
    news.newsImage = card.AddPicture({}, 400, 180);
    news.newsImage->fit = Picture::Fit::Cover;
    news.newsImage->radius = 16;
    news.header = card.AddText("", "strong").Size(400, 40).Aligned(TextAlign::Left);
    // The chain goes on into the column's content, so `body` is the text itself and not the column
    // around it. The column grows with its text up to 190 and scrolls beyond that.
    const Widget body = card.AddScrollColumn(400, kFit)
                            .MaxHeight(190)
                            .Content()
                            .AddText("")
                            .FontSize(22)
                            .Width(390)
                            .Aligned(TextAlign::Left)
                            .BlocksPointer();
    body.Add<OpenHyperlinks>();
    news.scrollView = body;
    news.button = card.AddButton(Tr("News.More"), "quiet", "link").FontSize(24);

    // The shipped post has its texts under the names of the game's own languages.
    LocalizationManager::OnLocalizationChanged.Subscribe(
        &news, [&news] { news.CallGetNews(LocalizationManager::Language()); });
}

} // namespace game
