/*
 * Chooses a news source from the settings, asks it for a post at start, and puts what arrives into
 * the panel. Until a post comes the button cannot be pressed and the picture is almost
 * transparent. Each delivery replaces the link, texts and picture, so a later request in another
 * language goes through the same path.
 */
#include "game/story_ui/news/UIDisplayNews.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/story_ui/news/FileBasedNewsStore.h"
#include "game/story_ui/news/QuillmereApiNewsStore.h"
#include "game/story_ui/news/SteamNewsStore.h"

#include <array>

namespace game {

namespace {

// Indexed by the value of `Language`, so both lists must keep the same order.
constexpr std::array kLanguageNames{"English_Default", "Chinese", "French",  "German",
                                    "Japanese",        "Korean",  "Russian", "Spanish"};
// In bytes. The post is remote text of any length; the panel shows its beginning, and its button leads to the rest.
constexpr std::size_t kLongestTitle = 200;
constexpr std::size_t kLongestBody = 4000;

std::string Shortened(const std::string& text, std::size_t most)
{
    if (text.size() <= most)
        return text;
    // Steps back over UTF-8 continuation bytes so that no character is split. With a limit of 200
    // and a three-byte character starting at byte 199, byte 200 is a continuation, so the cut
    // moves to 199 and drops the whole character.
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xc0) == 0x80)
        --most;
    // The ellipsis comes on top of the limit.
    return text.substr(0, most) + "…";
}

std::unique_ptr<INewsStore> MakeSource(const NewsSettings& settings)
{
    if (settings.source == NewsSource::SteamNews)
        return std::make_unique<SteamNewsStore>(settings);
    if (settings.source == NewsSource::QuilmereNews)
        return std::make_unique<QuillmereApiNewsStore>(settings);
    // Any other setting ends up with the shipped files.
    return std::make_unique<FileBasedNewsStore>(settings.fileDomain);
}

} // namespace

void UIDisplayNews::OnStart()
{
    button->OnClick.Subscribe(this, &UIDisplayNews::OnURLButtonClick);
    button->interactable = false;
    newsImage->entity().GetOrAdd<engine::Opacity>().alpha = 0.01F;
    newsStore = MakeSource(settings);
    if (settings.source != NewsSource::SteamNews)
        newsStore->SetLanguage(kLanguageNames.at(static_cast<std::size_t>(language)));
    // The callback must be in place before the request, or a post could arrive with nobody to show
    // it.
    newsStore->Initalize([this](const GenericNews& news) { SetContent(news); });
    newsStore->GetNews();
}

void UIDisplayNews::SetContent(const GenericNews& news)
{
    urlToClick = news.urlToClick;
    button->interactable = !urlToClick.empty();
    scrollView->text = Shortened(news.content, kLongestBody);
    header->text = Shortened(news.title, kLongestTitle);
    newsImage->sprite = news.newsSprite;
    Animate(newsImage->entity()).FadeTo(1, 0.4F);
}

void UIDisplayNews::OnURLButtonClick() const
{
    if (!urlToClick.empty())
        engine::Platform::Get().OpenLink(urlToClick);
}

void UIDisplayNews::CallGetNews(const std::string& languageName) const
{
    // The source exists only from `OnStart` on; a call before that does nothing.
    if (newsStore)
        newsStore->GetNews(languageName);
}

} // namespace game
