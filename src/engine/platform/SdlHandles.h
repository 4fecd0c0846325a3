#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

#include <memory>
#include <string>

/// Owners of what SDL hands out. Private to the engine.
namespace engine {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* resource) const { Free(resource); }
};

template <typename T, auto Free>
using SdlOwner = std::unique_ptr<T, SdlDeleter<Free>>;

using SdlSurface = SdlOwner<SDL_Surface, SDL_FreeSurface>;

/// An SVG file of the content folder, drawn at a size in pixels.
SdlSurface DrawOnSurface(const std::string& picture, Int2 size);

/// Keeps some of SDL's subsystems running.
class SdlSubsystems {
public:
    explicit SdlSubsystems(Uint32 flags) : flags(flags), running(SDL_InitSubSystem(flags) == 0) {}
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

    bool AreRunning() const { return running; }

private:
    Uint32 flags;
    bool running;
};

} // namespace engine
