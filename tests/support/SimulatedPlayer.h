#pragma once

#include "support/SimulatedPointer.h"

namespace support {

/// Plays a room with one kind of device and nothing else: it looks at the game to decide where to press, but changes
/// it only through device input. Every call plays the frames that it takes, moves the camera if it must, and answers
/// whether it came off.
///
///     SimulatedPlayer player(host, engine::PointerDevice::Touch);
///     ASSERT_TRUE(player.Move(vase, {3, 2.5F, 0}));
class SimulatedPlayer {
public:
    SimulatedPlayer(TestHost& host, engine::PointerDevice device) : pointer(host, device), host(host) {}

    /// An interface element, or an object in the room.
    bool Click(const engine::Entity& target);

    /// Holds the press for as long as a big item needs.
    bool PickUp(const engine::Entity& thing);
    /// Takes the carried thing to a point on a surface, on a plant wall's face, or on top of a can.
    bool CarryTo(engine::Vec3 place);
    /// False if the game refuses; the thing is then still carried.
    bool SetDown();
    /// All three of the above.
    bool Move(const engine::Entity& thing, engine::Vec3 place);
    /// Whether CarryTo would get there from the present view, and the thing could be set down there.
    bool Fits(engine::Vec3 place) const;
    /// Where the pointer goes for the thing that it holds to be held with its foot at the place, by the grip that it
    /// holds it by there.
    static engine::Vec2 DragPoint(engine::Vec3 place);

    // With the handles, which a mouse or gamepad sees only while the thing does not follow it.
    /// Clockwise seen from above.
    bool Turn(float degrees);
    bool Switch();
    /// Sends a plant back to the panel, or deletes a creative item. One that follows the pointer gets a secondary
    /// press.
    bool PutAway();

    /// Picks the trash up first, unless it is in the hand.
    bool ThrowAway(const engine::Entity& trash, const engine::Entity& can);
    /// Opens the box if need be, and takes the next item into the hand.
    bool TakeFrom(const engine::Entity& box);

    SimulatedPointer pointer;

private:
    std::optional<engine::Vec2> Find(const engine::Entity& target);
    bool PressHandle(const engine::Entity& handle);

    TestHost& host;
};

} // namespace support
