#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A lamp at its entity's position. It casts no shadows.
class Light final : public Drawable {
public:
    Color color = Color::Hex(0xffcf8a);
    float intensity = 1;
    float range = 8;         ///< The light has faded to nothing at this distance.
    float coneAngle = 360;   ///< The full width of the beam, around the entity's forward axis.
    float haloRadius = 1.5F; ///< Of the glow in the air around the bulb; 0 for none.

    void AddTo(DrawList& list) const override;
};

} // namespace engine
