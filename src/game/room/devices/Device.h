#pragma once

#include "game/room/carry/Carriable.h"

namespace game {

/// A carriable thing with a switch, and with zones of its own below it. Every zone of the room shows while it is
/// carried.
class Device : public Carriable {
public:
    void StartMoving() override;
    void StopMoving() override;
    void SwitchMovement(bool turnOn) override;
    void RestoreSwitches(bool working, bool secondProjector) override;

protected:
    Device(const PlacementCheck::Constants& constants, bool on);

    /// Silent while the game is paused.
    void PlaySwitchSound() const;
    /// Brings the looks and the zones in line with the switches.
    virtual void ShowState() = 0;

private:
    void OnEnable() override { ShowState(); }
};

} // namespace game
