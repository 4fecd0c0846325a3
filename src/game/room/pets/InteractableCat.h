#pragma once

#include "engine/input/IPointerListener.h"
#include "engine/tween/Ease.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Animator;
}

namespace game {

/// A cat or a dog without a mind of its own: it stays where it is and enjoys being clicked.
class InteractableCat final : public engine::Component, public engine::IPointerListener {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;

    Event<> OnCatInteracted;
    Event<> OnDogInteracted;

    Ref<Entity> heartTemplate;
    float heartMoveOffsetY = 1;
    float heartMoveDuration = 1.2F;
    engine::Ease easing = engine::Ease::OutSine;
    Ref<engine::Animator> animator;
    bool isDog = false;

private:
    void OnCreate() override { heartTemplate->SetActive(false); }
};

} // namespace game
