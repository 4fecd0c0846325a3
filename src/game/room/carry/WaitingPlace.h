#pragma once

#include "engine/render/View.h"
#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <optional>
#include <vector>

namespace game {

class IMovable;

/// Where a new thing waits to be taken when something already stands at its start point, or hides it: the place
/// nearest the start point on the screen where it may stand and shows, so that the player sees it, green, and can
/// reach its handles.
class WaitingPlace {
public:
    /// In that view. `handles` are the carried thing's own, which move along with it.
    WaitingPlace(const IMovable& carried, const engine::View& view, const Entity& handles);

    /// Whether the thing would show there: its pot or base, middle and top in full view, and neither it nor its
    /// handles under a panel of the interface or another plant's badge.
    bool Shows(Vec3 foot) const;
    /// Whether it would stand apart there from the other things and plants, not pot to pot with them.
    bool IsApart(Vec3 foot) const;
    /// Nothing where no such place, where it may also stand, lies near. One at the height `level` of the place aimed
    /// at, on the table that the start point shows, say, goes before one on the floor a little nearer; and one apart
    /// from the things that stand there before one that touches them.
    std::optional<Vec3> Near(Vec2 startPoint, float level) const;

    /// Room units between its pot or base and the next thing's, where it stands apart.
    static constexpr float kApart = 0.2F;

private:
    /// The nearest such place whose footprint keeps that `gap` from the other things and plants.
    std::optional<Vec3> NearWithGap(Vec2 startPoint, float level, float gap) const;

    const IMovable& carried;
    engine::View view;
    std::vector<engine::Area> panels;
    std::vector<engine::Area> badges;
};

} // namespace game
