#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// While enabled, draws a line around the meshes on and below its entity, those merged into a static batch included,
/// even where other things hide them, outlined ones too: where two outlined things meet on the screen, the smaller
/// one's line is drawn over the larger, so that neither hides the other. It starts switched off.
class Outline final : public Drawable {
public:
    Outline();

    bool isGreen = true; ///< The friendly colour, or else the warning one.
    /// Every other outline's line is drawn over this one where the two meet, whatever their sizes: that of a carried
    /// thing gives way, so that what keeps it from being set down is seen even where it lies under it or around it.
    bool givesWay = false;

    void AddTo(DrawList& list) const override;
};

} // namespace engine
