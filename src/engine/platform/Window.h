#pragma once

#include "engine/platform/SdlHandles.h"

namespace engine {

/// The resizable window and its OpenGL 3.3 context, which is current while it lives. Throws when the machine offers
/// either not. It stays hidden until it is given a mode or shown, so it does not flash up at the wrong size.
class Window {
public:
    Window(const std::string& title, const std::string& icon);

    void SetFullScreen();
    void SetWindowed(Int2 size);
    void Show();
    /// Shown, and not minimised.
    bool IsVisible() const;
    void Present();

    /// In the desktop's units, which on a dense screen are larger than pixels.
    Int2 Size() const;
    Int2 PixelSize() const;
    /// The part of its display that panels and docks leave free.
    Int2 DesktopSize() const;

private:
    SdlSubsystems video{SDL_INIT_VIDEO};
    SdlOwner<SDL_Window, SDL_DestroyWindow> window;
    SdlOwner<void, SDL_GL_DeleteContext> context;
};

} // namespace engine
