/*
 * Helpers for going through the rooms by number, drawing them as a player sees them, and measuring
 * the process meanwhile.
 */
#include "support/RoomTour.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/services/AllServices.h"

#include <cmath>
#include <fstream>

namespace support {

namespace Levels = game::Levels;

void OpenRoom(int room)
{
    // Number kCount is creative room 0, and kCount + 1 is room 1. A later story room's number is
    // not passed on: the loader decides what comes next.
    game::Loader& loader = *game::AllServices::Single<game::Loader>();
    if (room >= Levels::kCount)
        loader.LoadCreativeModeLevel(room - Levels::kCount);
    else if (room == Levels::kAddOn)
        loader.LoadDLCLevel(Levels::Scene(room));
    else if (room == 0)
        loader.StartNewGame();
    else
        loader.LoadNextScene();
}

void DrawAsInWindow()
{
    engine::Screen::Get().Resize(engine::kFirstWindowSize);
    engine::Renderer::Get().SetLive(true);
}

std::function<void()> Sweeping(TestHost& host)
{
    // The angle lives in the returned function, and a full circle takes about 79 calls. The host
    // must outlive it.
    return [&host, angle = 0.0F]() mutable {
        angle += 0.08F;
        const engine::Vec2 screen(engine::Screen::Size());
        host.input.MoveMouse(screen * (0.5F + 0.12F * engine::Vec2(std::cos(angle), std::sin(angle))));
    };
}

double Megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field + ":") {
    }
    // Stays 0 when the field is not found, as the stream has then failed.
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace support
