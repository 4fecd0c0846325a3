#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace game {

/// A mouse that drags the view takes hold of the floor: the rig goes along so that the point of the floor first under
/// the pointer stays under it, on whichever axis, however far and at whatever pace the pointer goes, and wherever the
/// view faces. So a drag back to where it began brings the view back to where it was.
class FloorGrab {
public:
    /// Once a frame while the drag pans: how far the rig is to go, along the world's x and z, to bring that point back
    /// under the pointer. Nothing while the pointer is on the sky.
    std::optional<Vec2> Follow(Vec2 pointer);
    void LetGo() { held.reset(); }

private:
    struct Held {
        float height; ///< Of what the pointer first took hold of.
        Vec2 pointer; ///< In the last frame.
        Vec3 wanted;  ///< Where the rig would stand, beyond its limits too.
    };

    std::optional<Held> held;
};

} // namespace game
