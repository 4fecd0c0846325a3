#pragma once

#include "game/story_ui/news/GenericNews.h"

#include <functional>

namespace game {

/// A source of the one post that the news panel shows.
class INewsStore {
public:
    using Callback = std::function<void(const GenericNews&)>;

    virtual ~INewsStore() = default;

    /// Starts a request, which delivers at most once, now or on a later frame.
    virtual void GetNews() = 0;
    virtual void GetNews(const std::string& language) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    /// Starts a fresh record, and adds a receiver for it.
    virtual void Initalize(Callback onSuccess) = 0;
};

} // namespace game
