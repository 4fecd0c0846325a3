#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// While enabled, draws a line around the meshes on and below its entity, those merged into a static batch included,
/// even where other things hide them, outlined ones too: where two outlined things meet on the screen, the line of the
/// one that covers less of the picture is drawn over the other, whichever is nearer, so that neither hides the other.
/// It starts switched off.
class Outline final : public Drawable {
public:
    Outline();

    bool isGreen = true; ///< The friendly colour, or else the warning one.

    void AddTo(DrawList& list) const override;
};

} // namespace engine
