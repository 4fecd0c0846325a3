/*
 * Reads the shipped post from disk, fills the shared record and delivers it. A failed picture
 * falls back to a stock image, and a failed text is logged.
 */
#include "game/story_ui/news/FileBasedNewsStore.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

#include <stdexcept>

namespace game {

void FileBasedNewsStore::GetNews()
{
    // Outside the try, because it decides on delivery: an unreadable file delivers nothing, while
    // a readable one is delivered even if parsing or the picture fails.
    std::optional<std::string> text;
    try {
        text = Read("News.json");
        if (const auto picture = ReadPublisherPost(*text))
            SetImage(*picture);
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(failure.what());
    }
    if (text)
        Deliver();
}

void FileBasedNewsStore::RerouteActions(const std::vector<Callback>& actions, const std::string& newLanguage)
{
    engine::Log::Info("Set Fallback News");
    // Replaces the receivers instead of adding to them. The caller still has to ask for the news.
    onSuccessActions = actions;
    genericNews = {};
    language = newLanguage;
}

std::string FileBasedNewsStore::Read(const std::string& filename) const
{
    return engine::FileSystem().Read(fileDomain + "/News/" + filename);
}

void FileBasedNewsStore::SetImage(const std::string& path)
{
    try {
        // Only the last element counts, so no path leads out of the folder; ".." is a folder and cannot be read.
        genericNews.newsSprite = GetSpriteFromByteArray(Read(path.substr(path.find_last_of('/') + 1)));
    } catch (const std::runtime_error& failure) {
        engine::Log::Warning(failure.what());
        genericNews.newsSprite = GetSpriteFromByteArray(Read("NewsImage.jpg"));
    }
}

} // namespace game
