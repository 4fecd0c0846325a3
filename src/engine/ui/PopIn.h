#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Makes its element spring to full size whenever it is shown. It does so in the drawing alone.
class PopIn final : public Component {
private:
    void OnEnable() override;

    Tween spring;
};

} // namespace engine
