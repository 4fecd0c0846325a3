#pragma once

#include "engine/render/pipeline/TileMask.h"

#include <cstdint>
#include <memory>

namespace engine {

namespace gl {
class Framebuffer;
}

/// What the host wants of the engine.
struct EngineSettings {
    std::uint64_t seed = 1; ///< Of the Dice.
    /// Needs an OpenGL 3.3 context that is current for the engine's whole life.
    bool drawing = false;
    bool speakers = false; ///< Opens the sound device.
};

/// One running game's engine: it owns the subsystems and knows the order of a frame. One at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Plays one frame that lasts `seconds`, all but its drawing.
    void Step(float seconds);
    /// Draws the frame on `target`, which has the Screen's size, and returns where it changed. Only with drawing on.
    std::vector<PixelArea> Draw(const gl::Framebuffer& target);

private:
    struct Subsystems;

    std::unique_ptr<Subsystems> subsystems;
};

} // namespace engine
