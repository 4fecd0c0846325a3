#include "engine/platform/DesktopPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "engine/core/Time.h"
#include "engine/files/UserFolders.h"
#include "engine/input/Devices.h"
#include "engine/platform/PlayerHost.h"
#include "engine/platform/SdlEvents.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

#include <filesystem>

namespace engine {
namespace {

/// How many frames the game gets to choose the window's mode before the window is shown as it is.
constexpr std::uint64_t kFramesToChooseMode = 5;

/// Only one copy of the game may play from the folder, or each would write over what the other has saved. Where no
/// lock can be had at all, the folder is no place to save either, and the game says so when it saves.
std::unique_ptr<FolderLock> LockPreferences(const Application& application)
{
    const std::filesystem::path folder = UserFolder("XDG_DATA_HOME", ".local/share") / application.id;
    try {
        return std::make_unique<FolderLock>(folder);
    } catch (const FolderLock::Taken&) {
        throw Refusal(application.title + " is already running. Your game is in the window that is open already.");
    } catch (const std::system_error& error) {
        Log::Warning(std::string("Another copy of the game could not be kept out: ") + error.what());
        return nullptr;
    }
}

} // namespace

DesktopPlatform::Hints::Hints(const Application& application)
{
    SDL_SetHint(SDL_HINT_APP_NAME, application.title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

DesktopPlatform::DesktopPlatform(const Application& application)
    : hints(application),
      id(application.id),
      preferences(LockPreferences(application)),
      warmUp(UserFolder("XDG_CACHE_HOME", ".cache") / id),
      window(application.title, application.icon)
{
    warmUp.Confirm();
}

float DesktopPlatform::BeginFrame()
{
    const float seconds = limiter.AwaitFrame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            RequestClose();
        gamepads.Observe(event);
        window.Observe(event);
        if (const std::optional<DeviceEvent> deviceEvent = ToDeviceEvent(event, window.Size(), window.PixelSize()))
            Devices::Get().Feed(*deviceEvent);
    }
    Screen::Get().Resize(window.PixelSize());
    return seconds;
}

gl::Framebuffer DesktopPlatform::Target() const
{
    return gl::Framebuffer::Window(Screen::Size(), window.KeepsPicture());
}

void DesktopPlatform::EndFrame(const std::vector<PixelArea>& changed)
{
    SDL_ShowCursor(Devices::Get().Pointer() == PointerDevice::Mouse ? SDL_ENABLE : SDL_DISABLE);
    if (window.IsVisible())
        window.Present(changed);
    if (Time::Frame() == kFramesToChooseMode)
        window.Show();
}

void DesktopPlatform::SetCursor(const std::string& picture, Vec2 hotSpot)
{
    auto& cursor = cursors[picture];
    if (!cursor) {
        const float scale = std::max(float(window.DesktopSize().y) / Canvas::kReferenceSize.y, 1.0F);
        const Int2 spot = glm::round(hotSpot * scale);
        const SdlSurface surface = DrawOnSurface(picture, glm::round(Sprite::Art(picture).NaturalSize() * scale));
        cursor.reset(SDL_CreateColorCursor(surface.get(), spot.x, spot.y));
    }
    if (cursor)
        SDL_SetCursor(cursor.get());
}

std::string DesktopPlatform::SystemLanguage() const
{
    const SdlOwner<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
    if (!first || !first->language)
        return "";
    return first->country ? std::string(first->language) + "-" + first->country : first->language;
}

std::string DesktopPlatform::PreferenceFolder()
{
    const std::filesystem::path folder = UserFolder("XDG_DATA_HOME", ".local/share") / id;
    // Whoever writes there reports it when the folder could not be made; play goes on.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void DesktopPlatform::Browse(const std::string& webAddress)
{
    if (SDL_OpenURL(webAddress.c_str()) != 0)
        Log::Warning(std::string("A link could not be opened: ") + SDL_GetError());
}

} // namespace engine
