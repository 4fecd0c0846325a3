/*
 * Runs the game loop and turns exceptions that end it into log entries and an exit status. Each
 * round begins a platform frame, steps the engine by the seconds that took, draws if the window
 * can be seen, and hands the changed areas back to the platform.
 */
#include "engine/platform/PlayerHost.h"

#include "engine/Engine.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/gl/Framebuffer.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

namespace engine {
namespace {

void Play(const Application& application)
{
    gl::ShareOneHeap();
    // Declared before the engine, so it is destroyed after it, also when an exception unwinds.
    DesktopPlatform platform(application);
    Engine engine({.seed = std::random_device()(), .drawing = true, .speakers = true});
    Renderer::Get().SetLive(true);
    application.start();
    while (true) {
        const float seconds = platform.BeginFrame();
        // Asked right after BeginFrame, so a quit ends the loop without another step or picture.
        if (platform.IsQuitting())
            return;
        engine.Step(seconds);
        std::vector<PixelArea> changed;
        // A hidden window still steps the game and ends its frame, with an empty list of changes.
        if (platform.IsVisible())
            changed = engine.Draw(platform.Target());
        platform.EndFrame(changed);
    }
}

} // namespace

int RunInWindow(const Application& application)
{
    try {
        Play(application);
        return EXIT_SUCCESS;
    } catch (const Refusal& refusal) {
        Log::Error(refusal.what());
        // Without a display there is only the log, which has it already.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, application.title.c_str(), refusal.what(), nullptr);
    } catch (const ContentError& error) {
        Log::Error(application.title + "'s files are missing or damaged. " + error.what());
    } catch (const std::exception& error) {
        Log::Error(application.title + " cannot go on. " + error.what());
    }
    return EXIT_FAILURE;
}

} // namespace engine
