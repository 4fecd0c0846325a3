#pragma once

#include "engine/platform/Platform.h"
#include "support/TemporaryFolder.h"

#include <optional>

namespace support {

/// Keeps what the game asks of the machine, and does none of it.
class RecordingPlatform final : public engine::Platform {
public:
    void SetFullScreen() override { windowSize.reset(); }
    void SetWindowed(engine::Int2 size) override { windowSize = size; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetCursor(const std::string& picture, engine::Vec2) override { cursors.push_back(picture); }
    void Rumble(float, float) override { ++rumbles; }
    std::string SystemLanguage() const override { return language; }
    std::string PreferenceFolder() override;
    bool IsWarmingUpDriver() override { return warmingUpDriver; }

    /// Set it to share a save between hosts. Left empty, it becomes a new folder that goes with this host.
    std::string preferenceFolder;
    std::string language = "en-GB";

    /// Empty in full screen.
    std::optional<engine::Int2> windowSize;
    int targetFrameRate = 0;
    bool warmingUpDriver = false;
    std::vector<std::string> cursors;
    int rumbles = 0;
    std::vector<std::string> openedLinks;

private:
    void Browse(const std::string& webAddress) override { openedLinks.push_back(webAddress); }

    std::optional<TemporaryFolder> ownFolder;
};

} // namespace support
