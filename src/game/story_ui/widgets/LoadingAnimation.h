#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// A flip-book spinner.
class LoadingAnimation final : public engine::Component {
public:
    /// At least one.
    std::vector<Ref<Entity>> loadingFrames;
    /// Seconds to a frame.
    float frameRate = 0.2F;

private:
    void OnStart() override { ShowFrame(); }
    void OnUpdate() override;
    void ShowFrame() const;

    std::size_t currentFrame = 0;
    float frameTimer = 0;
};

} // namespace game
