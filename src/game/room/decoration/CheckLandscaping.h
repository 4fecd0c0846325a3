#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// For authoring: checks an outdoor object, and marks what is wrong with it in its name.
class CheckLandscaping final : public engine::Component {
public:
    float minScale = 0.5F;
    float maxScale = 1.25F;

    void CheckScale() const;
    /// Whether anything stands in its column.
    void CheckCast() const;
    /// Sets it down on whatever is within ten units above or below it.
    void CheckLand() const;

private:
    void Mark(bool faulty, const char* suffix) const;
};

} // namespace game
