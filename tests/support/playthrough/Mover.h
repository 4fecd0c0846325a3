#pragma once

#include "support/SimulatedPlayer.h"
#include "support/playthrough/Survey.h"

namespace support {

/// A player with one kind of device who gets things done in a room: finds the floor, moves what is in the way, and
/// looks for a free spot. Calls that return nothing throw Stuck when they cannot be done.
class Mover {
public:
    Mover(TestHost& host, engine::PointerDevice device) : host(host), player(host, device) {}

    /// Waits for an interface element to come within reach, and clicks it.
    void Press(const engine::Entity& element);
    /// Waits for something that the game owes.
    void Await(const std::function<bool()>& condition, const std::string& what);

    void ShowFloor(bool upstairs);
    void ShowFloorOf(engine::Vec3 point) { ShowFloor(Survey::IsUpstairs(point)); }

    void PickUp(const engine::Entity& thing);
    /// Unpacks the next thing into the hand.
    void TakeFrom(const engine::Entity& box);
    /// Flips a lamp's or a humidifier's switch until it is on.
    void SwitchOn(const engine::Entity& device);

    // With something in the hand.
    const engine::Entity& Carried() const;
    /// On the first of the spots that is free and can be seen.
    bool SetDownOnAny(const std::vector<Survey::Spot>& spots);
    /// Packs it in as tightly as it can, turning it if need be.
    bool SetDownIn(const engine::Bounds& zone);
    /// Away from where it was, from other things and from the zones of tasks.
    void SetAside();
    void ThrowAway();

    TestHost& host;
    SimulatedPlayer player;

private:
    /// Carries off whatever lies between the camera and the thing, if it can be carried.
    void Uncover(const engine::Entity& thing);
    void TurnTo(float yaw);
};

} // namespace support
