#pragma once

#include <memory>

struct SDL_Window;

namespace engine::gl {

/// An OpenGL 3.3 context with a hidden window, current while it lives. Throws when there is none to be had.
class OffscreenContext {
public:
    /// With no display, or on the one that a window of the game would take, in that window's pixel format.
    enum class Display { None, Default };

    explicit OffscreenContext(Display display = Display::None);

    /// Waits until everything that was asked for has been drawn.
    void Finish() const;

private:
    struct Video {
        explicit Video(Display display);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace engine::gl
