#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Fades the panel that it sits on nearly away while the carried thing, or a carried plant's badge, is under it on the
/// screen, so that the player always sees where it goes, and while the pointer is over it, reaching for what lies
/// under it in the room; and brings it back once the thing or the pointer has moved on.
class ClearView final : public engine::Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;
    bool CoversCarriedThing();
    bool CoversPointer();

    /// How opaque the panel is with nothing under it.
    float resting = 1;
};

} // namespace game
