#include "engine/platform/Window.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/Driver.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

const Int2 kSmallestSize{640, 360};
const Int2 kIconSize{128, 128};
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
/// Beyond so many changed parts, the one rectangle around them is presented.
constexpr std::size_t kMostParts = 16;

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The request by which the driver puts its picture on the window, whose refusal is not worth ending the game for.
int pictureExtension = -1;
constexpr int kPutPictureRequest = 3;
std::atomic<bool> pictureRefused = false;
XErrorHandler nextHandler = nullptr;

/// Xlib reports an error long after the request that caused it, and by default ends the program. A copy of the
/// picture that the server refuses only loses that frame: the next is shown whole.
int OnXError(Display* display, XErrorEvent* error)
{
    if (error->request_code == pictureExtension && error->minor_code == kPutPictureRequest) {
        pictureRefused = true;
        return 0;
    }
    return nextHandler ? nextHandler(display, error) : 0;
}

void CatchRefusedPictures(Display* display)
{
    int event = 0;
    int error = 0;
    if (pictureExtension >= 0 || !XQueryExtension(display, "MIT-SHM", &pictureExtension, &event, &error))
        return;
    nextHandler = XSetErrorHandler(OnXError);
}

} // namespace

Window::Window(const std::string& title, const std::string& icon)
{
    if (!video.AreRunning() || FellBackOnNoDisplay())
        throw std::runtime_error("There is no display to open a window on.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The scene is drawn on textures and only copied to the window, which so needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWindowSize.x, kFirstWindowSize.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context || epoxy_gl_version() < kGlMajor * 10 + kGlMinor)
        throw std::runtime_error(std::string("It needs OpenGL 3.3, which the graphics driver does not offer: ") +
                                 SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    // A swap copies the whole picture to the X server, which costs the software driver more than drawing a small
    // change. Never swapped, the back buffer keeps the picture, and only the changed parts of it are copied.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.get(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        glXGetCurrentContext() != nullptr && gl::IsSoftwareDriver()) {
        Display* display = info.info.x11.display;
        if (epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) {
            patches = Patches{display, info.info.x11.window};
            CatchRefusedPictures(display);
        }
    }
    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_SetWindowIcon(window.get(), DrawOnSurface(icon, kIconSize).get());
    // Typing is never asked for, and an input method would swallow the keys that move the camera.
    SDL_StopTextInput();
}

void Window::SetFullScreen()
{
    // Where no window manager answers the request, the size alone has to do.
    if (SDL_Rect display;
        !IsVisible() && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &display) == 0) {
        SDL_SetWindowSize(window.get(), display.w, display.h);
        SDL_SetWindowPosition(window.get(), display.x, display.y);
    }
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    Show();
}

void Window::SetWindowed(Int2 size)
{
    SDL_SetWindowFullscreen(window.get(), 0);
    SDL_RestoreWindow(window.get());
    const Vec2 room = Vec2(DesktopSize()) / Vec2(size);
    const Int2 fitting = glm::round(Vec2(size) * std::min({room.x, room.y, 1.0F}));
    SDL_SetWindowSize(window.get(), fitting.x, fitting.y);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window.get()), 0));
    SDL_SetWindowPosition(window.get(), centred, centred);
    Show();
}

void Window::Show()
{
    SDL_ShowWindow(window.get());
}

bool Window::IsVisible() const
{
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Present(const std::vector<PixelArea>& changed)
{
    if (!patches) {
        SDL_GL_SwapWindow(window.get());
        return;
    }
    // The window's size can change between the driver's look at it and this copy, and then the copy is refused. A
    // swap puts the picture at the size it was drawn, and has the driver look at the window again.
    if (pictureRefused.exchange(false)) {
        SDL_GL_SwapWindow(window.get());
        return;
    }
    const Int2 size = PixelSize();
    std::vector<PixelArea> parts = changed;
    if (std::exchange(patches->showWhole, false))
        parts = {{Vec2(0), Vec2(size)}};
    else if (parts.size() > kMostParts) {
        PixelArea around;
        for (const PixelArea& part : changed)
            around = around.With(part);
        parts = {around};
    }
    auto* display = static_cast<Display*>(patches->display);
    for (const PixelArea& part : parts) {
        const Int2 min = glm::clamp(Int2(glm::floor(part.min)), Int2(0), size);
        const Int2 max = glm::clamp(Int2(glm::ceil(part.max)), min, size);
        if (max.x > min.x && max.y > min.y)
            glXCopySubBufferMESA(display, patches->window, min.x, min.y, max.x - min.x, max.y - min.y);
    }
    XFlush(display);
}

void Window::Observe(const SDL_Event& event)
{
    if (!patches || event.type != SDL_WINDOWEVENT)
        return;
    patches->showWhole = true;
    // The driver learns the window's size only at a swap. Copied with the old size, a part of a taller or wider
    // window lies outside the driver's picture, which the X server refuses and Xlib ends the program for; a smaller
    // one shows the picture shifted. So the old picture is swapped once, and the next is drawn at the new size.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        SDL_GL_SwapWindow(window.get());
}

Int2 Window::Size() const
{
    Int2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Int2 Window::PixelSize() const
{
    Int2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Int2 Window::DesktopSize() const
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.get()), &usable) != 0)
        return kFirstWindowSize;
    return {usable.w, usable.h};
}

} // namespace engine
