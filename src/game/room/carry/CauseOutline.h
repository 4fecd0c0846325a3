#pragma once

#include "game/room/carry/PlacementCheck.h"

namespace game {

/// Shows the player why a carried thing is refused, in the cannot-place look: the carriable thing in the way, or the
/// piece of furniture whose body it is, or else only the part of the cause by the thing (the stretch of an edge, the
/// part of a wall), as an unseen box that the outline goes round.
class CauseOutline {
public:
    /// Outlines what the judgement names, and no longer what was outlined before.
    void Show(const PlacementCheck::Judgement& judgement);
    void Clear() { Show({}); }
    const Entity* Shown() const { return shown.Get(); }

private:
    Ref<Entity> shown;
};

} // namespace game
