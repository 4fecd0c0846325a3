/*
 * Times two calls on one made-up display, a card with three lines of text and a row of six
 * buttons: drawing it, and finding what lies under a point. BuildDisplay must run first in both,
 * and the display stays as it is while the loop repeats.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// About as much as is on the screen while a room is played.
void BuildDisplay(support::TestHost& host)
{
    Screen::Get().Resize({1366, 768});
    const Widget canvas = Widget::ScreenCanvas(host.Root(), "Canvas");
    const Widget list = canvas.AddCard().Width(420).At(Anchor::TopRight, -30, -30).Padding(24);
    for (int i = 0; i < 3; ++i)
        list.AddRow().AddText("Put the books back on the shelf <sprite=coin> 2");
    const Widget buttons = canvas.AddRow().At(Anchor::Bottom, 0, 30);
    for (int i = 0; i < 6; ++i)
        buttons.AddButton("New plant", "primary", "plus");
    // Stepped only after the last widget is added, so the whole display has been through an update
    // before anything is timed.
    host.Step();
}

void InterfaceDrawing(benchmark::State& state)
{
    support::TestHost host(support::Drawing::On);
    BuildDisplay(host);
    // The first draw is left out of the timing.
    host.Draw();
    for ([[maybe_unused]] auto frame : state)
        host.Draw();
}
BENCHMARK(InterfaceDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

void InterfaceRaycast(benchmark::State& state)
{
    support::TestHost host;
    BuildDisplay(host);
    for ([[maybe_unused]] auto cast : state)
        benchmark::DoNotOptimize(Interface::Get().Raycast({600, 40}));
}
BENCHMARK(InterfaceRaycast)->Unit(benchmark::kMicrosecond);

} // namespace
