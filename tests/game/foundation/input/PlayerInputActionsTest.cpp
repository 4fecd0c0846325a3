/*
 * Checks what the action maps make of held keys, and which map hears a press first when several
 * listen for the same key. The first test reads values while keys are down; the second collects
 * what the handlers hear in one string over three presses.
 */
#include "game/foundation/input/PlayerInputActions.h"

#include "engine/input/Devices.h"
#include "engine/scene/Entity.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;
using engine::Vec2;

TEST(PlayerInputActionsTest, KeysMakeDirections)
{
    support::TestHost host;
    PlayerInputActions actions;
    actions.Camera.Enable();
    const auto& camera = actions.Camera;
    const std::tuple<Key, engine::InputAction&, Vec2> cases[] = {
        {Key::Q, camera.Rotate, {-1, 0}},         {Key::PadRightTrigger, camera.Rotate, {1, 0}},
        {Key::NumpadMinus, camera.Zoom, {0, -1}}, {Key::PadRightShoulder, camera.Zoom, {0, 1}},
        {Key::Up, camera.Move, {0, 1}},           {Key::PadRightStickLeft, camera.Move, {-1, 0}},
    };
    for (const auto& [key, action, value] : cases) {
        host.input.Hold(key);
        EXPECT_EQ(action.Value(), value) << static_cast<int>(key);
        host.input.Release(key);
    }

    host.input.Hold(Key::W);
    host.input.Hold(Key::D);
    // Two keys at once would give a length of about 1.41; it is brought back to 1, so diagonal
    // moves are no faster.
    EXPECT_FLOAT_EQ(glm::length(camera.Move.Value()), 1);
    actions.SetBindingMask(engine::Scheme::Gamepad);
    // The keys are still held, but the mask stops them from counting at once.
    EXPECT_EQ(camera.Move.Value(), Vec2(0));
}

TEST(PlayerInputActionsTest, TheNewestMapHearsFirstAndCanUseUpThePress)
{
    support::TestHost host;
    PlayerInputActions room;
    room.Player.Enable();
    // The copy's Player map must stay silent although it was taken from an enabled one: "copy " is
    // never heard.
    PlayerInputActions window = room;
    std::string heard;
    room.Player.InteractAlternate.OnPerformed.Subscribe(&host.Root(), [&] {
        heard += "open ";
        window.Journal.Enable();
    });
    window.Player.InteractAlternate.OnPerformed.Subscribe(&host.Root(), [&] { heard += "copy "; });
    window.Journal.Quit.OnPerformed.Subscribe(&host.Root(), [&] {
        heard += "close ";
        window.Journal.Disable();
        engine::Devices::Get().UseUpPress();
    });

    // The first press opens the journal, whose map does not hear that same press. On the second it
    // hears first, closes and uses the press up, so no "open " follows. With it disabled, the
    // third opens again.
    for (const char* expected : {"open ", "open close ", "open close open "}) {
        host.input.Press(Key::PadEast);
        EXPECT_EQ(heard, expected);
    }
}

} // namespace
} // namespace game
