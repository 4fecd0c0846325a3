#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct EngineSettings {
    std::uint64_t seed = 1;
    bool speakers = false; ///< Opens the sound device.
};

/// One running game's engine: it owns the subsystems and knows the order of a frame. One at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Plays one frame that lasts `seconds`, all but its drawing.
    void Step(float seconds);

private:
    struct Subsystems;

    std::unique_ptr<Subsystems> subsystems;
};

} // namespace engine
