#pragma once

#include "engine/files/FolderLock.h"
#include "engine/platform/DriverWarmUp.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {

struct Application;

/// The player's machine, through SDL. Private to the engine.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(const Application& application);

    /// Waits for the frame's turn, hands the engine what has happened meanwhile, and answers the frame's seconds.
    float BeginFrame();
    bool IsVisible() const { return window.IsVisible(); }
    /// Where the frame is drawn, at the Screen's size.
    gl::Framebuffer Target() const;
    /// Shows the frame, which changed in those areas.
    void EndFrame(const std::vector<PixelArea>& changed);

    void SetFullScreen() override { window.SetFullScreen(); }
    void SetWindowed(Int2 size) override { window.SetWindowed(size); }
    void SetTargetFrameRate(int framesPerSecond) override { limiter.framesPerSecond = framesPerSecond; }
    void SetCursor(const std::string& picture, Vec2 hotSpot) override;
    void Rumble(float strength, float seconds) override { gamepads.Rumble(strength, seconds); }
    std::string SystemLanguage() const override;
    std::string PreferenceFolder() override;
    bool IsWarmingUpDriver() override { return warmUp.IsWarmingUp(); }

private:
    /// SDL reads its hints as it starts, so this is the first member.
    struct Hints {
        explicit Hints(const Application& application);
        ~Hints() { SDL_Quit(); }
    };

    void Browse(const std::string& webAddress) override;

    Hints hints;
    std::string id;
    /// Taken before anything else of the player's is touched.
    std::unique_ptr<FolderLock> preferences;
    DriverWarmUp warmUp;
    Window window;
    Gamepads gamepads;
    FrameLimiter limiter;
    std::map<std::string, SdlOwner<SDL_Cursor, SDL_FreeCursor>> cursors;
};

} // namespace engine
