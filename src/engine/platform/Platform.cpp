#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

bool IsWebAddress(std::string_view address)
{
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == '\x7f'; };
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

} // namespace

void Platform::RequestClose()
{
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
