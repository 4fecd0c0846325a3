#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>

namespace support {

/// What a player would expect to find again after quitting, read from the room itself and not from the save.
class RoomSnapshot {
public:
    RoomSnapshot();

    /// One line to a difference; empty if there is none.
    std::string Changes(const RoomSnapshot& later) const;

private:
    struct Fact {
        std::string state;
        engine::Vec3 position{0};
        float yaw = 0;
    };

    std::map<std::string, Fact> facts;
};

} // namespace support
