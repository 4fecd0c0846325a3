/*
 * Runs a request as a routine spread over frames: it downloads the text, lets the subclass read it
 * into the record and name a picture, then downloads and decodes that picture before delivering. A
 * post without a picture address, or whose picture fails to download, is not delivered. Only a
 * text that the subclass rejects with a runtime error leads to the shipped post.
 */
#include "game/story_ui/news/RemoteNewsSource.h"

#include "engine/core/Log.h"
#include "engine/net/Downloads.h"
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
    // After a fallback the address is still empty, so the routine ends here too and delivers
    // nothing of its own.
    if (!pictureAddress)
        co_return;

    std::optional<std::string> picture;
    engine::Routine fetchingPicture = Fetch(*pictureAddress, picture);
    co_await fetchingPicture;
    if (!picture)
        co_return;
    std::future<std::optional<engine::Image>> decoding = engine::DecodeImageApart(std::move(*picture), kLargestPicture);
    // A wait of zero seconds only asks whether the image is ready, so decoding never holds up a
    // frame.
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::NextFrame();
    genericNews.newsSprite = SpriteOf([&decoding] { return decoding.get(); });
    Deliver();
}

engine::Routine RemoteNewsSource::Fetch(std::string address, std::optional<std::string>& body) const
{
    engine::Downloads::Share download = engine::Downloads::Get().Fetch(address, settings.limits);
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
    // The same listeners and language go over before the request, so the shipped post reaches
    // whoever waited for the remote one.
    FileBasedNewsStore fallBackNews(settings.fileDomain);
    fallBackNews.RerouteActions(onSuccessActions, language);
    fallBackNews.GetNews();
}

} // namespace game
