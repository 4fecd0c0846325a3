#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Silhouette.h"
#include "game/foundation/EngineNames.h"
#include "game/room/carry/CarryGizmo.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
struct Bounds;
} // namespace engine

namespace game {

class Plant;
class SinglePlantInfoUI;

/// What a box in the scene covers on the screen.
engine::Area BoxOnScreen(const engine::Bounds& box, const engine::View& view, Vec3 lag = Vec3(0));
/// What the thing's body and leaves cover on the screen, moved by `lag`; not a lamp's zones of light, which reach far
/// beyond it. Empty when it has neither.
engine::Area BodyOnScreen(const Entity& thing, const engine::View& view, Vec3 lag);

/// The things that the open tasks ask the player to take somewhere; none in a room without tasks.
std::unordered_set<const Entity*> ThingsAskedFor();
/// Whether the player may well take the thing next, so that it should stay in view: a small thing that nothing stands
/// on, such as a book on the floor or a camera on a table, or one that an open task asks for; not a big item, nor a
/// chair, a stool or a crate that others stand on.
bool IsToTakeNext(const Entity& thing, const std::unordered_set<const Entity*>& askedFor);

/// What the carry handles keep off: the things that stand round the carried one, by what their meshes cover on the
/// screen rather than by their boxes, which take in the empty floor round a lamp's pole; and the plants' badges. A
/// thing's shape is worked out again only when it or the view has moved.
class CarryNeighbours {
public:
    /// Near what the carried thing covers on the screen; `foot` is where it would be set down. The shapes stay valid
    /// until the next call.
    std::vector<CarryGizmo::Neighbour> Around(const engine::Area& seen, const Entity& carried, Vec3 foot);
    /// The plant's badge while it shows.
    static const SinglePlantInfoUI* BadgeOf(const Plant* plant);
    /// The carried plant's badge, moved by `lag` with the plant, as it goes with it to where it is headed.
    static std::optional<CarryGizmo::OwnBadge> BadgeInHand(const Plant* plant, Vec3 lag);
    /// For a new carry: the things in the room may have changed.
    void Forget() { known.clear(); }

private:
    struct Known {
        Ref<Entity> thing;
        engine::View view;
        engine::Mat4 pose;
        engine::Silhouette shape;
    };

    const engine::Silhouette& ShapeOf(const Entity& thing, const engine::View& view);

    std::unordered_map<const Entity*, Known> known;
    /// Of the pictures on the walls near the carried thing, then of the tops that the open tasks ask for, at the last
    /// call.
    std::vector<engine::Silhouette> flatShapes;
};

} // namespace game
