/*
 * Gathers the boxes of wall pieces from a static list that each component joins on creation.
 */
#include "game/room/decoration/WallDecoration.h"

#include <algorithm>

namespace game {

void WallDecoration::OnCreate()
{
    // The static list outlives its components, so references that have gone empty are dropped
    // first.
    std::erase_if(all, [](const Ref<WallDecoration>& known) { return !known; });
    all.emplace_back(*this);
}

std::vector<engine::Bounds> WallDecoration::Within(const engine::Bounds& area)
{
    // A box that only partly overlaps `area` is returned whole.
    std::vector<engine::Bounds> found;
    for (const Ref<WallDecoration>& floor : all)
        if (floor && floor->entity().IsActive())
            std::ranges::copy_if(floor->pieces, std::back_inserter(found),
                                 [&](const engine::Bounds& piece) { return piece.Intersects(area); });
    return found;
}

} // namespace game
