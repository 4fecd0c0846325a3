/*
 * Draws the engine into an offscreen surface that is made at the first Draw and again whenever the
 * Screen's size differs; Screenshot draws first, so it reads a current frame.
 */
#include "support/OffscreenDisplay.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace support {

void OffscreenDisplay::Draw(engine::Engine& engine)
{
    if (!surface || surface->texture.Size() != engine::Screen::Size())
        surface.emplace(engine::Screen::Size());
    engine.Draw(surface->framebuffer);
    context.Finish();
}

engine::Image OffscreenDisplay::Screenshot(engine::Engine& engine)
{
    Draw(engine);
    return surface.value().framebuffer.Read();
}

} // namespace support
