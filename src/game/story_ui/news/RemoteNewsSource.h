#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/story_ui/news/NewsSettings.h"
#include "game/story_ui/news/NewsStoreBase.h"

namespace game {

/// A source on the web: it fetches a text, then the post's picture, and falls back on the shipped post when the text
/// cannot be read. Its request ends with it; what was fetched stays with `engine::Downloads` for the next request.
class RemoteNewsSource : public NewsStoreBase, private engine::Object {
public:
    using NewsStoreBase::GetNews;
    void GetNews() final;

protected:
    explicit RemoteNewsSource(NewsSettings settings) : settings(std::move(settings)) {}

    const NewsSettings settings;

private:
    virtual std::string Address() const = 0;
    /// Fills the record's texts and returns the picture's address; nothing when the answer has no post to show.
    /// Throws for an answer that cannot be read.
    virtual std::optional<std::string> FormatNewsSource(const std::string& responseBody) = 0;
    virtual void ReportUnreadable(const char* message) const = 0;

    engine::Routine GetNewsFromRemoteRequest();
    /// Logs a failure, which leaves `body` as it was.
    engine::Routine Fetch(std::string address, std::optional<std::string>& body) const;
    void SetFallBackSource() const;
};

} // namespace game
