#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Squashes an element a little when its button is clicked.
class ButtonPopUp final : public engine::Component {
public:
    Ref<engine::Button> button;
    /// This component's own element when empty.
    Ref<Entity> animationTransform;

    void ButtonClick();

private:
    void OnStart() override;
    Entity& Target() const { return animationTransform ? *animationTransform : entity(); }

    float scale = 1;
};

} // namespace game
