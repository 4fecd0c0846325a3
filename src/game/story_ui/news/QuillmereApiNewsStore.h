#pragma once

#include "game/story_ui/news/RemoteNewsSource.h"

namespace game {

/// The first pinned post for this store in the publisher's news service.
class QuillmereApiNewsStore final : public RemoteNewsSource {
public:
    explicit QuillmereApiNewsStore(NewsSettings settings) : RemoteNewsSource(std::move(settings)) {}

private:
    std::string Address() const override { return settings.publisherHost + "/api/collections/get/VerdaliaNews"; }
    std::optional<std::string> FormatNewsSource(const std::string& responseBody) override;
    void ReportUnreadable(const char* message) const override;
};

} // namespace game
