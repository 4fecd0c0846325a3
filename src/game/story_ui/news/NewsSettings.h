#pragma once

#include "engine/net/Download.h"

#include <string>

namespace game {

enum class NewsSource { SteamNews, QuilmereNews, FileBasedNews };

/// Where the news comes from. A host is written with its scheme: "https://news.example".
struct NewsSettings {
    NewsSource source = NewsSource::FileBasedNews;
    std::string storeHost;
    std::string storePictureHost;
    std::string storeAppId;
    std::string storePostId;
    std::string publisherHost;
    /// The folder that holds "News".
    std::string fileDomain;
    engine::DownloadLimits limits;

    /// From content/News/sources.json. Throws ContentError.
    static NewsSettings Load();
};

} // namespace game
