#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Picture;
}

namespace game {

/// The ring over a big item, below it in the tree, that fills while the item is held. Its entity starts inactive.
class BigItemPickUpUI final : public engine::Component {
public:
    static constexpr float kFillDuration = 0.5F;

    Ref<engine::Picture> fillImage;

    /// From empty. When the ring is full the item is picked up.
    void StartFilling();
    void StopFilling();

private:
    void OnUpdate() override;
};

} // namespace game
