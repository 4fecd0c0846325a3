#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "support/GameHost.h"

namespace {

// What a new player sees once the first room has come up, as the window test expects to find it on the screen.
const gallery::Page kFirstStart("first-start", [](const gallery::Album& album) {
    constexpr float kSettles = 10;
    support::GameHost host({.drawing = support::Drawing::On});
    engine::Screen::Get().Resize({1366, 768});
    host.WaitForCurtain();
    host.Wait(kSettles);
    album.Save("first-start", host.Screenshot());
});

} // namespace
