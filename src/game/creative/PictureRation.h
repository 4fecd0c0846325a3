#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Spreads the rendering of the palettes' pictures over frames, so that a panel full of new ones opens at once.
class PictureRation final : public engine::Component {
public:
    static inline Ref<PictureRation> Instance;

    /// The same picture, which stays blank while the frame's time for pictures is spent.
    static engine::Sprite Gradual(engine::Sprite sprite);

private:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override { spentSeconds = 0; }

    float spentSeconds = 0;
};

} // namespace game
