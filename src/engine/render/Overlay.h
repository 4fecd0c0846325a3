#pragma once

#include "engine/render/pipeline/TileMask.h"

namespace engine {

namespace gl {
class Texture;
}

/// A premultiplied picture of the screen's size to lay over the scene, split into where something is drawn on it and
/// where nothing is. The two cover the screen once between them.
struct Overlay {
    const gl::Texture* picture = nullptr;
    std::vector<PixelArea> drawnOn;
    std::vector<PixelArea> blank;
    /// Where it differs from the overlay before it.
    std::vector<PixelArea> changed;
};

} // namespace engine
