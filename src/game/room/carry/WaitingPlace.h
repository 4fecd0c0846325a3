#pragma once

#include "engine/render/View.h"
#include "game/foundation/EngineNames.h"

#include <optional>

namespace game {

class IMovable;

/// Where a new thing waits to be taken when something already stands at its start point: the place nearest the start
/// point on the screen where it may stand, with its body in full view and clear of the interface, so that the player
/// sees it, green, and can reach its handles.
class WaitingPlace {
public:
    /// Nothing where no such place lies near. `handles` are the carried thing's own, which move along with it.
    static std::optional<Vec3> Near(Vec2 startPoint, const IMovable& carried, const engine::View& view,
                                    const Entity& handles);
    /// Whether nothing stands between the camera and the thing's body, were its foot at `foot`.
    static bool IsSeenAt(const IMovable& carried, Vec3 foot, const engine::View& view);
};

} // namespace game
