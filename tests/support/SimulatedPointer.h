#pragma once

#include "engine/input/Devices.h"
#include "game/foundation/EngineNames.h"

#include <functional>
#include <optional>

namespace support {

class TestHost;

/// One pointing device in a player's hand, and the camera controls that go with it. Every call plays the frames that
/// it takes. Points are screen pixels from the bottom left.
class SimulatedPointer {
public:
    SimulatedPointer(TestHost& host, engine::PointerDevice device) : host(host), device(device) {}

    bool IsFinger() const { return device == engine::PointerDevice::Touch; }
    bool IsStick() const { return device == engine::PointerDevice::Gamepad; }

    /// A finger that is not down stays away from the screen.
    void MoveTo(engine::Vec2 point);
    void Down(engine::Vec2 point);
    void Up();
    void ClickAt(engine::Vec2 point);
    /// The right mouse button or the gamepad's east button; a finger has nothing of the kind.
    void PressSecondary();

    /// A point at which a press reaches this interface element or scene object, as things look now.
    static std::optional<engine::Vec2> VisiblePoint(const engine::Entity& target);
    /// On the screen, with no interface in the way.
    static bool IsClear(engine::Vec2 point);
    /// Pans toward a place, and then turns the camera, until `isSeen` holds; false if it never does.
    bool LookFor(engine::Vec3 place, const std::function<bool()>& isSeen);

    // The camera, with the keys, the stick or two fingers that go with this device.
    void Pan(engine::Vec3 place);
    void Turn(bool left);
    void Zoom(bool in);
    /// Escape, or the gamepad's start button; a finger has nothing of the kind, and returns false.
    bool Back();

private:
    /// A point with nothing at all under it.
    static std::optional<engine::Vec2> EmptyPoint();

    TestHost& host;
    engine::PointerDevice device;
    bool down = false;
};

} // namespace support
