#pragma once

#include "game/story_ui/news/RemoteNewsSource.h"

namespace game {

/// One chosen post of the store's news service.
class SteamNewsStore final : public RemoteNewsSource {
public:
    explicit SteamNewsStore(NewsSettings settings) : RemoteNewsSource(std::move(settings)) {}

private:
    std::string Address() const override;
    std::optional<std::string> FormatNewsSource(const std::string& responseBody) override;
    void ReportUnreadable(const char* message) const override;
};

} // namespace game
