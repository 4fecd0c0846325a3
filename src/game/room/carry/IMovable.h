#pragma once

#include "game/foundation/EngineNames.h"

#include <string>

namespace game {

/// What the MovementSystem needs of the things that it carries. It sits on the thing's root, whose pivot is its foot.
class IMovable : public engine::Component {
public:
    /// What a secondary press does to it while it is carried.
    enum class RightClick { Nothing, Switch, PutAway };

    std::string MoveId;
    /// Where in the creative catalogue it came from.
    std::string itemGUID;
    int itemLevelNumber = 0;

    bool isWorkingItem = false; ///< It has a switch.
    bool isWorking = false;
    bool secondProjectorOn = false;
    /// It is carried trash, and touches a can.
    bool trashInCan = false;

    virtual void StartMoving() = 0;
    virtual void StopMoving() = 0;
    /// Whether it may be set down with its foot at that point, turned as it is.
    virtual bool CheckIfCanPlace(Vec3 foot) = 0;
    /// The same answer, without showing it.
    virtual bool CouldStandAt(Vec3 foot) const = 0;
    /// Whether the last check refused it, as its look and the outline of what is in the way show.
    virtual bool IsRefused() const = 0;
    virtual void ToggleOutline(bool value) = 0;
    /// Whether it may be picked up.
    virtual void SwitchMovement(bool turnOn) = 0;
    /// Switches a device; in creative mode, deletes anything but a lamp.
    virtual void RightClickAction() = 0;
    /// What a device's switch handles do: on or off, as they say, from whatever step it is at.
    virtual void SwitchTo(bool on)
    {
        if (isWorking != on)
            RightClickAction();
    }
    /// What RightClickAction does to it now. A plant that it leaves in the hand is sent back besides.
    virtual RightClick RightClickEffect() const { return RightClick::Nothing; }
    /// Puts a device in exactly this state, without a sound.
    virtual void RestoreSwitches(bool /*working*/, bool /*secondProjector*/) {}
    /// What the pets are told that it is.
    virtual std::string PassThroughItem() const { return {}; }
};

} // namespace game
