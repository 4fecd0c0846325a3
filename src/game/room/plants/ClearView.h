#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Fades the panel that it sits on nearly away while the carried thing, or a carried plant's badge, is under it on the
/// screen, so that the player always sees where it goes; while a badge whose score the carried thing changes is under
/// it, so that every change shows; and while the pointer is over it, reaching for what lies under it in the room; and
/// brings it back once they have moved on.
class ClearView final : public engine::Component {
public:
    /// Fades over every badge shown, whole, with nothing carried as well: a card that only lists what is to be done
    /// need not hide what a plant has.
    bool overEveryBadge = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    bool CoversCarriedThing();
    bool CoversPointer();
    bool CoversABadge();

    /// How opaque the panel is with nothing under it.
    float resting = 1;
};

} // namespace game
