#include "game/story_ui/news/RemoteNewsSource.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "game/story_ui/news/FileBasedNewsStore.h"

#include <stdexcept>

namespace game {

void RemoteNewsSource::GetNews()
{
    engine::Scheduler::Get().StartRoutine(*this, GetNewsFromRemoteRequest());
}

engine::Routine RemoteNewsSource::GetNewsFromRemoteRequest()
{
    std::optional<std::string> text;
    engine::Routine fetchingText = Fetch(Address(), text);
    co_await fetchingText;

    std::optional<std::string> pictureAddress;
    try {
        pictureAddress = FormatNewsSource(text.value_or(""));
    } catch (const std::runtime_error& failure) {
        ReportUnreadable(failure.what());
        SetFallBackSource();
    }
    if (!pictureAddress)
        co_return;

    std::optional<std::string> picture;
    engine::Routine fetchingPicture = Fetch(*pictureAddress, picture);
    co_await fetchingPicture;
    if (picture) {
        genericNews.newsSprite = GetSpriteFromByteArray(*picture);
        Deliver();
    }
}

engine::Routine RemoteNewsSource::Fetch(std::string address, std::optional<std::string>& body) const
{
    engine::Download download(address, settings.limits);
    std::optional<engine::Download::Result> result;
    while (!(result = download.Poll()))
        co_await engine::NextFrame();
    if (result->error.empty())
        body = std::move(result->body);
    else
        engine::Log::Info(result->error);
}

void RemoteNewsSource::SetFallBackSource() const
{
    FileBasedNewsStore fallBackNews(settings.fileDomain);
    fallBackNews.RerouteActions(onSuccessActions, language);
    fallBackNews.GetNews();
}

} // namespace game
