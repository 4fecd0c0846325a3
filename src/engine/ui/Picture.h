#pragma once

#include "engine/ui/RasterScale.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Visual.h"

namespace engine {

/// Shows a sprite, tinted by the Visual's colour.
class Picture final : public Visual {
public:
    enum class Fit {
        Contain, ///< All of it, in its own proportions.
        Cover,   ///< In its own proportions, cropped to fill the element.
        Stretch,
    };
    enum class Sweep { Horizontal, Vertical, Radial };

    Sprite sprite;
    Fit fit = Fit::Contain;
    /// The share that is drawn: from the left, from the bottom, or clockwise from the top.
    float fill = 1;
    Sweep sweep = Sweep::Horizontal;
    /// Rounds the corners of a picture that is filled whole.
    float radius = 0;
    /// Whether vector art that a zoom leaves a little larger or smaller is drawn again, sharp, once it holds still. For
    /// a large picture that takes a good part of a frame, which art that only zooms on its way out can do without.
    bool sharpenAtRest = true;

    void Paint(PaintList& list, Vec2 size) override;
    /// Makes a sprite that is made on demand ahead of its first drawing, at the size the element is laid out at, if
    /// this frame has time for it: so that what is still hidden shows whole when it appears. Whether it is ready.
    bool Prepare();

private:
    /// A picture out of sight holds no pixels, so that a lazy sprite can let go of them.
    void OnDisable() override { pixels.reset(); }

    RasterScale rasterScale;
    /// Held so that the cache of vector art keeps them.
    std::shared_ptr<const Image> pixels;
};

} // namespace engine
