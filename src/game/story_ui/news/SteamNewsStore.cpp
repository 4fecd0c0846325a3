/*
 * Asks the store for an app's posts and picks the one whose id matches the settings. Only the part
 * of that post before a marker is used, both for the text shown and for the picture. When no post
 * matches, the base class gets no address and the request ends without a fallback.
 */
#include "game/story_ui/news/SteamNewsStore.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/text/Pattern.h"
#include "game/story_ui/news/NewsMarkup.h"

namespace game {

namespace {

/// The part of a post that is meant for the game.
std::string ExtractExcerpt(const engine::Json& item)
{
    const std::string contents = TextOf(item, "contents");
    const std::size_t end = contents.find("~~~");
    // The marker itself is left out: "Hello~~~More" gives "Hello".
    if (end == std::string::npos) {
        engine::Log::Error("Cant find '~~~'");
        item.Fail("the post has no excerpt");
    }
    return contents.substr(0, end);
}

} // namespace

std::string SteamNewsStore::Address() const
{
    return settings.storeHost + "/ISteamNews/GetNewsForApp/v2/?appid=" + settings.storeAppId + "&count=999";
}

std::optional<std::string> SteamNewsStore::FormatNewsSource(const std::string& responseBody)
{
    for (const engine::Json& item : engine::Json::Parse(responseBody, "News")["appnews"]["newsitems"].Items()) {
        if (TextOf(item, "gid") != settings.storePostId)
            continue;
        const std::string excerpt = ExtractExcerpt(item);
        genericNews.title = TextOf(item, "title");
        genericNews.urlToClick = TextOf(item, "url");
        genericNews.content = RichTextFromStoreMarkup(excerpt);
        // The placeholder gives way to a real host and path: "{STEAM_CLAN_IMAGE}/1/a.png" becomes
        // the picture host followed by "/steamcommunity/public/images/clans/1/a.png".
        return engine::ReplaceAll(LastPictureIn(excerpt), "{STEAM_CLAN_IMAGE}",
                                  settings.storePictureHost + "/steamcommunity/public/images/clans");
    }
    return std::nullopt;
}

void SteamNewsStore::ReportUnreadable(const char* message) const
{
    engine::Log::Info(message);
}

} // namespace game
