/*
 * Checks the way from a raw SDL event to what the game reads from it. The builders fill in one
 * SDL_Event each; the fixture's Feed translates a list of them with engine::ToDeviceEvent, hands
 * the results to the shared engine::Devices and steps the host once. The tests then look at the
 * actions performed, at an action's value or at the pointer. The sizes in window and pixels are
 * read at each Feed, so a test that resizes must change them before it feeds the events that
 * depend on them.
 */
#include "engine/input/Devices.h"
#include "engine/platform/SdlEvents.h"
#include "engine/scene/Entity.h"
#include "game/foundation/input/PlayerInputActions.h"
#include "support/TestHost.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

namespace game {
namespace {

using engine::Int2;
using engine::Vec2;

// What the system sends, as SDL hands it over.
SDL_Event KeyEvent(SDL_Scancode code, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // SDL tells down from up twice, in the type and in the state, so both are set to agree
    // whichever of them the translation reads.
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The scancode is the key's place on the keyboard, not the letter it types. The keycode in
    // keysym.sym isn't filled in.
    event.key.keysym.scancode = code;
    return event;
}

SDL_Event MouseButton(Uint8 button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.button = button;
    return event;
}

SDL_Event PadButton(Uint8 button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.cbutton.button = button;
    return event;
}

/// Down is positive on SDL's sticks.
SDL_Event PadAxis(Uint8 axis, Sint16 value)
{
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

SDL_Event Wheel(int notches)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // Positive is a turn away from the user, which the zoom case below expects as {0, 1}.
    event.wheel.y = notches;
    return event;
}

/// In the window's units from its top left corner.
SDL_Event MouseMotion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

/// A share of the window from its top left corner.
SDL_Event Finger(Uint32 type, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    // The same finger in each event, so that a down, a motion and an up fed one after another
    // belong to one touch.
    event.tfinger.fingerId = 0;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Resized()
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The event carries no size here; the translation gets the new one from the window and pixels
    // that Feed passes along.
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    return event;
}

using Events = std::vector<SDL_Event>;

/// A press of a key, a button or a finger, and its release a frame later.
struct Press {
    Events down;
    Events up;
};

Press Key(SDL_Scancode code)
{
    return {{KeyEvent(code, true)}, {KeyEvent(code, false)}};
}
Press Mouse(Uint8 button)
{
    return {{MouseButton(button, true)}, {MouseButton(button, false)}};
}
Press Pad(SDL_GameControllerButton button)
{
    return {{PadButton(button, true)}, {PadButton(button, false)}};
}
Press Tap(float x, float y)
{
    return {{Finger(SDL_FINGERDOWN, x, y)}, {Finger(SDL_FINGERUP, x, y)}};
}

/// The room's actions, read from what the desktop platform makes of the system's events, in a window of 683 by 384
/// on a screen of twice the density.
class SystemEvents : public testing::Test {
protected:
    // Each subscription appends its own action to the list, so an action that performs twice
    // stands there twice and fails the exact comparison in the first test.
    SystemEvents()
    {
        actions.Camera.Enable();
        actions.Player.Enable();
        actions.UI.Enable();
        const auto& camera = actions.Camera;
        const auto& ui = actions.UI;
        // What the game reads; the interface's own pointing and navigating actions aside.
        for (engine::InputAction* action :
             {&camera.Move, &camera.Rotate, &camera.Zoom, &camera.Drag, &camera.HoldDrag, &camera.HoldRotate,
              &actions.Player.Interact, &actions.Player.InteractAlternate, &ui.Escape, &ui.Journal, &ui.NewPlant,
              &ui.NextRoom, &ui.FloorUp, &ui.FloorDown, &ui.PlantScrollLeft, &ui.PlantScrollRight, &ui.Space,
              &ui.SelectPlant, &ui.InfoPlant})
            action->OnPerformed.Subscribe(&host.Root(), [this, action] { performed.push_back(action); });
    }

    // The whole list goes in before the single step, so its events land in the same frame. An
    // event that translates to nothing is dropped. The predicate answers true for every touch
    // device, which lets fingers through; the touchpad test passes one that answers false.
    void Feed(const Events& events)
    {
        for (const SDL_Event& event : events)
            if (const auto translated = engine::ToDeviceEvent(event, window, pixels, [](std::int64_t) { return true; }))
                engine::Devices::Get().Feed(*translated);
        host.Step();
    }

    Vec2 Pointer() const { return engine::Devices::Get().PointerPosition(); }

    support::TestHost host;
    PlayerInputActions actions;
    std::vector<engine::InputAction*> performed;
    // SDL's mouse positions count in these units, the game's pointer in the pixels below: here one
    // unit is two pixels.
    Int2 window{683, 384};
    Int2 pixels{1366, 768};
};

// Compares everything performed during a press and its release with the full list expected. The
// left mouse button must give both Interact and HoldDrag, once each, while a tap gives Interact
// alone.
TEST_F(SystemEvents, EachPressPerformsItsOwnActionsAndNoOthers)
{
    const auto& camera = actions.Camera;
    const auto& player = actions.Player;
    const auto& ui = actions.UI;
    const std::vector<std::pair<Press, std::vector<engine::InputAction*>>> cases = {
        {Key(SDL_SCANCODE_ESCAPE), {&ui.Escape}},
        {Key(SDL_SCANCODE_J), {&ui.Journal}},
        {Key(SDL_SCANCODE_N), {&ui.NewPlant}},
        {Key(SDL_SCANCODE_R), {&ui.NextRoom}},
        {Key(SDL_SCANCODE_PAGEUP), {&ui.FloorUp}},
        {Key(SDL_SCANCODE_PAGEDOWN), {&ui.FloorDown}},
        {Key(SDL_SCANCODE_I), {&ui.InfoPlant}},
        {Key(SDL_SCANCODE_SPACE), {&ui.Space}},
        {Mouse(SDL_BUTTON_LEFT), {&player.Interact, &camera.HoldDrag}},
        {Mouse(SDL_BUTTON_RIGHT), {&player.InteractAlternate, &camera.HoldRotate}},
        {Pad(SDL_CONTROLLER_BUTTON_A), {&player.Interact}},
        {Pad(SDL_CONTROLLER_BUTTON_B), {&player.InteractAlternate}},
        {Pad(SDL_CONTROLLER_BUTTON_X), {&ui.SelectPlant}},
        {Pad(SDL_CONTROLLER_BUTTON_Y), {&ui.NewPlant}},
        {Pad(SDL_CONTROLLER_BUTTON_START), {&ui.Escape}},
        {Pad(SDL_CONTROLLER_BUTTON_LEFTSTICK), {&ui.Journal}},
        {Pad(SDL_CONTROLLER_BUTTON_RIGHTSTICK), {&ui.NextRoom}},
        {Pad(SDL_CONTROLLER_BUTTON_DPAD_UP), {&ui.FloorUp}},
        {Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN), {&ui.FloorDown}},
        {Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), {&ui.PlantScrollLeft}},
        {Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), {&ui.PlantScrollRight}},
        {Tap(0.5F, 0.5F), {&player.Interact}},
    };
    for (const auto& [press, expected] : cases) {
        Feed(press.down);
        // Released before the check, so that an action performed on the release counts as well,
        // and nothing is still held when the next case starts.
        Feed(press.up);
        // The order of two actions on one button doesn't matter; a missing, extra or repeated one
        // fails.
        EXPECT_THAT(performed, testing::UnorderedElementsAreArray(expected)) << expected.size();
        // The list is shared by all the cases, so each has to start with it empty.
        performed.clear();
    }
}

// Each row holds something, checks the action's value, lets go and expects the value to be exactly
// zero again.
TEST_F(SystemEvents, HeldKeysSticksTriggersAndTheWheelGiveTheCameraItsDirections)
{
    const auto& camera = actions.Camera;
    constexpr Sint16 kFull = SDL_JOYSTICK_AXIS_MAX;
    // Pushing the right stick up is -kFull for SDL and must come out as {0, 1}. The wheel and the
    // mouse motion have nothing to release: their empty list still steps a frame, in which the
    // value has to fall back to zero by itself.
    const std::vector<std::tuple<Events, Events, const engine::InputAction*, Vec2>> cases = {
        {{KeyEvent(SDL_SCANCODE_W, true)}, {KeyEvent(SDL_SCANCODE_W, false)}, &camera.Move, {0, 1}},
        {{KeyEvent(SDL_SCANCODE_LEFT, true)}, {KeyEvent(SDL_SCANCODE_LEFT, false)}, &camera.Move, {-1, 0}},
        {{KeyEvent(SDL_SCANCODE_E, true)}, {KeyEvent(SDL_SCANCODE_E, false)}, &camera.Rotate, {1, 0}},
        {{KeyEvent(SDL_SCANCODE_KP_MINUS, true)}, {KeyEvent(SDL_SCANCODE_KP_MINUS, false)}, &camera.Zoom, {0, -1}},
        {{PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, -kFull)}, {PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0)}, &camera.Move, {0, 1}},
        {{PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, kFull)}, {PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0)}, &camera.Move, {1, 0}},
        {{PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kFull)},
         {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0)},
         &camera.Rotate,
         {-1, 0}},
        {{PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)},
         {PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false)},
         &camera.Zoom,
         {0, -1}},
        {{Wheel(1)}, {}, &camera.Zoom, {0, 1}},
        {{MouseMotion(110, 90)}, {}, &camera.Drag, {20, 20}},
    };
    // Gives the drag in the last row its starting point. From (100, 100) to (110, 90) is 10 units
    // right and 10 up, which is {20, 20} in pixels at two pixels a unit. No other row moves the
    // mouse in between.
    Feed({MouseMotion(100, 100)});
    for (const auto& [hold, release, action, value] : cases) {
        Feed(hold);
        EXPECT_NEAR(glm::distance(action->Value(), value), 0, 0.01F) << value.x << ", " << value.y;
        Feed(release);
        EXPECT_EQ(action->Value(), Vec2(0)) << value.x << ", " << value.y;
    }
}

TEST_F(SystemEvents, ThePointerIsWhereTheMouseOrTheFingerIsAfterAResizeToo)
{
    // The game counts its pixels from the bottom left; the system from the top left, and in units of its own.
    Feed({MouseMotion(0, 0)});
    // The mouse counts as being in the middle of its unit: x is 0.5 * 2 = 1, and y is 768 - 0.5 *
    // 2 = 767.
    EXPECT_LT(glm::distance(Pointer(), Vec2(1, 767)), 0.01F);
    Feed({MouseMotion(682, 383)});
    // The last unit of the window: 682.5 * 2 = 1365 across, and 768 - 383.5 * 2 = 1 up.
    EXPECT_LT(glm::distance(Pointer(), Vec2(1365, 1)), 0.01F);
    Feed({Finger(SDL_FINGERDOWN, 0.25F, 0.25F)});
    // A finger's share is taken as it is, with no half unit added: 0.25 * 1366 = 341.5, and 768 -
    // 0.25 * 768 = 576.
    EXPECT_LT(glm::distance(Pointer(), Vec2(341.5F, 576)), 0.01F);
    EXPECT_EQ(engine::Devices::Get().Pointer(), engine::PointerDevice::Touch);
    // Motion and release come in one frame, and the pointer has to stay where the finger left:
    // 0.75 * 1366 = 1024.5, at the bottom edge.
    Feed({Finger(SDL_FINGERMOTION, 0.75F, 1), Finger(SDL_FINGERUP, 0.75F, 1)});
    EXPECT_LT(glm::distance(Pointer(), Vec2(1024.5F, 0)), 0.01F);

    // One pixel a unit from here on, so the corner unit's middle is at (0.5, 499.5).
    window = pixels = {1000, 500};
    Feed({Resized(), MouseMotion(0, 0)});
    EXPECT_LT(glm::distance(Pointer(), Vec2(0.5F, 499.5F)), 0.01F);
    EXPECT_EQ(engine::Devices::Get().Pointer(), engine::PointerDevice::Mouse);

    // The left stick steers the pointer, and up is up.
    Feed({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -SDL_JOYSTICK_AXIS_MAX)});
    host.Step(5);
    Feed({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0)});
    EXPECT_EQ(engine::Devices::Get().Pointer(), engine::PointerDevice::Gamepad);
    // The pointer started half a pixel below the top edge of 500, so the check asks only that it
    // went up, not how far.
    EXPECT_GT(Pointer().y, 499.5F);
}

// The first half asks the translation directly, as Feed's own predicate would let the finger
// through. The second half checks that losing the pad ends a press.
TEST_F(SystemEvents, ATouchpadIsAMouseAndAnUnpluggedPadLetsGo)
{
    const auto touchpad = [](std::int64_t) { return false; };
    const SDL_Event finger = Finger(SDL_FINGERDOWN, 0.5F, 0.5F);
    EXPECT_FALSE(engine::ToDeviceEvent(finger, window, pixels, touchpad));

    Feed({PadButton(SDL_CONTROLLER_BUTTON_A, true)});
    // Without this the last check would pass even if the button had done nothing.
    ASSERT_TRUE(actions.Player.Interact.IsPressed());
    SDL_Event unplugged{};
    // No button release is fed, so the removal alone has to let go of Interact.
    unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
    Feed({unplugged});
    EXPECT_FALSE(actions.Player.Interact.IsPressed());
}

} // namespace
} // namespace game
