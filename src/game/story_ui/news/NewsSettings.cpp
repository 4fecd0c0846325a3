/*
 * Builds the news settings from the content folder's source file. The word under "source" picks
 * the store, and the hosts and ids are taken as text.
 */
#include "game/story_ui/news/NewsSettings.h"

#include "engine/core/Content.h"
#include "engine/core/Json.h"

namespace game {

NewsSettings NewsSettings::Load()
{
    using enum NewsSource;
    const engine::Json file = engine::Json::Load("News/sources.json");
    // The download limits are not named here and keep their defaults; the file domain is the
    // content root, not a key.
    NewsSettings settings{
        .source = file["source"].AsOneOf<NewsSource>(
            {{"store", SteamNews}, {"publisher", QuilmereNews}, {"file", FileBasedNews}}),
        .storeHost = file["storeHost"].As<std::string>(),
        .storePictureHost = file["storePictureHost"].As<std::string>(),
        .storeAppId = file["storeAppId"].As<std::string>(),
        .storePostId = file["storePostId"].As<std::string>(),
        .publisherHost = file["publisherHost"].As<std::string>(),
        .fileDomain = engine::Content::Root(),
    };
    file.RejectUnreadKeys();
    return settings;
}

} // namespace game
