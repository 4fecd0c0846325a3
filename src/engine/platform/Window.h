#pragma once

#include "engine/platform/SdlHandles.h"
#include "engine/render/pipeline/TileMask.h"

#include <optional>
#include <vector>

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
    /// Whether what is drawn on the window stays there after it is presented, so that only what changed has to be
    /// drawn again. Only the software driver on X offers it, by presenting parts of the picture.
    bool KeepsPicture() const { return patches.has_value(); }
    /// Shows what was drawn, where it changed if the window keeps its picture.
    void Present(const std::vector<PixelArea>& changed);
    /// Notes what the desktop did to the window: one that was covered or hidden has to be shown whole again.
    void Observe(const SDL_Event& event);

    /// In the desktop's units, which on a dense screen are larger than pixels.
    Int2 Size() const;
    Int2 PixelSize() const;
    /// The part of its display that panels and docks leave free.
    Int2 DesktopSize() const;

private:
    SdlSubsystems video{SDL_INIT_VIDEO};
    SdlOwner<SDL_Window, SDL_DestroyWindow> window;
    SdlOwner<void, SDL_GL_DeleteContext> context;

    /// The X connection and window that parts of the picture are copied to.
    struct Patches {
        void* display;
        unsigned long window;
        bool showWhole = true;
    };
    std::optional<Patches> patches;
};

} // namespace engine
