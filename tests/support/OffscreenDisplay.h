#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/OffscreenContext.h"

#include <optional>

namespace engine {
class Engine;
}

namespace support {

/// Stands in for the window: something to draw on that follows the Screen's size.
class OffscreenDisplay {
public:
    void Draw(engine::Engine& engine);
    engine::Image Screenshot(engine::Engine& engine);

private:
    engine::gl::OffscreenContext context;
    std::optional<engine::gl::Surface> surface;
};

} // namespace support
