#pragma once

#include "engine/ui/Placement.h"
#include "game/room/carry/PlacementCheck.h"

namespace game {

/// Shows the player why a carried thing is refused, in the cannot-place look: the carriable thing in the way, or the
/// piece of furniture whose body it is, or else only the part of the cause by the thing (the stretch of an edge, the
/// part of a wall or a rail), as an unseen box that the outline goes round. Such a part reaches along the cause until,
/// on the screen, it is seen beyond the thing at both ends, or the cause ends: the thing would hide a part no longer
/// than itself.
class CauseOutline {
public:
    /// What the carried thing covers on the screen as it stands where it was judged.
    using Seen = engine::Area;

    /// Outlines what the judgement names, and no longer what was outlined before.
    void Show(const PlacementCheck::Judgement& judgement, const Seen& thing);
    void Clear() { Show({}, {}); }
    const Entity* Shown() const { return shown.Get(); }

private:
    Ref<Entity> shown;
};

} // namespace game
