#pragma once

#include "game/foundation/EngineNames.h"

#include <string>

namespace game {

/// What the placement ghost knows of one kind of zone. An inner zone holds its level until it is left.
template <typename Zone, typename Level>
class ZoneReading {
public:
    explicit ZoneReading(const char* innerTag) : innerTag(innerTag) {}

    Level level = Level::Low;

    void Forget() { isColliding = isInner = false; }

    // Each tells whether the contact was with such a zone and has set the level.
    bool Enter(const Entity& other)
    {
        if (isInner || !Take(other))
            return false;
        isInner = other.tag == innerTag;
        return true;
    }
    bool Stay(const Entity& other) { return !isColliding && Take(other); }
    bool Exit(const Entity& other)
    {
        if (!other.Find<Zone>())
            return false;
        isColliding = false;
        isInner = isInner && other.tag != innerTag;
        level = Level::Low;
        return true;
    }

private:
    bool Take(const Entity& other)
    {
        const Zone* zone = other.Find<Zone>();
        if (zone) {
            isColliding = true;
            level = zone->Level();
        }
        return zone != nullptr;
    }

    std::string innerTag;
    bool isColliding = false;
    bool isInner = false;
};

} // namespace game
