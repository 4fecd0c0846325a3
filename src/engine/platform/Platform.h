#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

#include <string>
#include <string_view>

namespace engine {

/// Screen pixels from the bottom left.
struct ScreenArea {
    Vec2 origin;
    Vec2 size;
};

/// What the game asks of the machine around it. The host makes one, before the Engine: `Platform::Get().Quit()`.
class Platform : public Subsystem<Platform> {
public:
    virtual ~Platform() = default;

    /// The player has closed the window: the last chance to save. Not raised by Quit.
    Event<> OnCloseRequested;

    /// Ends the program after this frame.
    void Quit() { quitting = true; }
    /// For the host: raises OnCloseRequested, then quits.
    void RequestClose();
    bool IsQuitting() const { return quitting; }

    /// A window without a border, as large as the desktop.
    virtual void SetFullScreen() = 0;
    /// A size that the desktop has no room for is scaled down to fit.
    virtual void SetWindowed(Int2 size) = 0;
    /// At most so many frames a second.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// The part of the screen that nothing covers.
    ScreenArea SafeArea() const;

    /// `picture` is an SVG file of the content folder; the hot spot is in its own pixels from its top left corner.
    virtual void SetCursor(const std::string& picture, Vec2 hotSpot) = 0;
    /// Shakes the gamepad if the player is using one. `strength` runs from 0 to 1.
    virtual void Rumble(float strength, float seconds) = 0;

    /// Shows a web page in the player's browser. Anything but an http or https address is refused with a warning.
    void OpenLink(const std::string& address);
    /// The player's first language as a tag: "de", "pt-BR". Empty when it is not known.
    virtual std::string SystemLanguage() const = 0;
    /// Where the player's own files are kept; no slash at the end.
    virtual std::string PreferenceFolder() = 0;
    /// While the graphics driver is still being readied for a room's first frames, which would stall on it meanwhile.
    /// A new player's first start only, and only for a moment.
    virtual bool IsWarmingUpDriver() = 0;
    /// The program's: "1.0.0".
    static std::string_view Version();

private:
    virtual void Browse(const std::string& webAddress) = 0;

    bool quitting = false;
};

} // namespace engine
