#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"

namespace engine {

/// Gives the scene its sun, ambient light and background. A scene without one has the default Lighting.
class SceneLighting final : public Drawable {
public:
    explicit SceneLighting(const Lighting& lighting = {}) : lighting(lighting) {}

    Lighting lighting;

    void AddTo(DrawList& list) const override;
};

} // namespace engine
