/*
 * Holds the parts of the platform that need no window system: closing, the safe area and the
 * filter on links.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"
#include "engine/render/Screen.h"

namespace engine {

void Platform::RequestClose()
{
    // Handlers run while IsQuitting is still false; a close after Quit raises nothing.
    if (!quitting)
        OnCloseRequested.Raise();
    Quit();
}

ScreenArea Platform::SafeArea() const
{
    // A desktop window has no notches.
    return {Vec2(0), Vec2(Screen::Size())};
}

void Platform::OpenLink(const std::string& address)
{
    if (IsWebAddress(address))
        Browse(address);
    else
        Log::Warning("A link was not opened: it is not a web address.");
}

std::string_view Platform::Version()
{
    return VERDALIA_VERSION;
}

} // namespace engine
