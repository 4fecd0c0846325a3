#pragma once

#include <memory>

struct SDL_Window;

namespace engine::gl {

/// An OpenGL 3.3 context that needs no display, current while it lives. Throws when there is none to be had.
class OffscreenContext {
public:
    OffscreenContext();

    /// Waits until everything that was asked for has been drawn.
    void Finish() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace engine::gl
