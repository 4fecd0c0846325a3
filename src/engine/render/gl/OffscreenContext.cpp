/*
 * Starts SDL's video, makes a hidden window of one pixel and a context on it, and throws with
 * SDL's message when a step fails. The members are declared in that order, so they end in reverse
 * and the video outlasts the window and context.
 */
#include "engine/render/gl/OffscreenContext.h"

#include "engine/render/gl/Driver.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace engine::gl {

namespace {

[[noreturn]] void Fail()
{
    throw std::runtime_error(std::string("No OpenGL 3.3 for drawing offscreen: ") + SDL_GetError());
}

} // namespace

OffscreenContext::Video::Video(Display display)
{
    if (SDL_VideoInit(display == Display::None ? "offscreen" : nullptr) != 0)
        Fail();
}

OffscreenContext::Video::~Video()
{
    SDL_VideoQuit();
}

OffscreenContext::OffscreenContext(Display display)
    : video(display), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it makes the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    ShareOneHeap();
    // Without a window the context stays null, so the one check below catches both failures.
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        Fail();
}

void OffscreenContext::Finish() const
{
    glFinish();
}

} // namespace engine::gl
