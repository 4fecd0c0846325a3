#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Picture;
}

namespace game {

/// The ring over a big item, below it in the tree, that fills while the item is held. Its entity starts inactive.
/// A press let go before the ring is full leaves an echo of the ring for a moment, filled as far as the press got and
/// asking for a hold: a ring that went the moment it came would tell a quick click nothing.
class BigItemPickUpUI final : public engine::Component {
public:
    static constexpr float kFillDuration = 0.5F;
    /// Seconds that the echo stands before it fades, and its fade.
    static constexpr float kEchoSeconds = 1.2F;
    static constexpr float kEchoFadeSeconds = 0.4F;

    Ref<engine::Picture> fillImage;
    /// Where the ring stands, outside it so that it outlasts it; it starts inactive.
    Ref<Entity> echo;
    Ref<engine::Picture> echoFill;

    /// From empty. When the ring is full the item is picked up.
    void StartFilling();
    void StopFilling();

private:
    void OnUpdate() override;
    void LeaveEcho(float reached);
    void ClearEcho();

    engine::Tween echoing;
};

} // namespace game
