#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// While enabled, draws a line around the meshes on and below its entity, those merged into a static batch included,
/// even where other things hide them. It starts switched off.
class Outline final : public Drawable {
public:
    Outline();

    bool isGreen = true; ///< The friendly colour, or else the warning one.

    void AddTo(DrawList& list) const override;
};

} // namespace engine
