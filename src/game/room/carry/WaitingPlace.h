#pragma once

#include "engine/physics/Solid.h"
#include "engine/render/View.h"
#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

class IMovable;
class SinglePlantInfoUI;

/// Where a new thing waits to be taken when something already stands at its start point, hides it there, or would stand
/// before a plant or a thing to take there and hide it: the place nearest the start point on the screen where it may
/// stand and shows, and leaves the plants and the things round it in view, so that the player sees it, green, and can
/// reach its handles.
class WaitingPlace {
public:
    /// In that view. `handles` are the carried thing's own, which move along with it.
    WaitingPlace(const IMovable& carried, const engine::View& view, const Entity& handles);

    /// Whether the thing would show there: its pot or base, middle and top in full view, and neither it nor its
    /// handles under a panel of the interface or another plant's badge.
    bool Shows(Vec3 foot) const;
    /// Whether it would leave every other plant in view there: its pot, its leaves and its badge.
    bool HidesNoPlant(Vec3 foot) const;
    /// Whether it and its badge would leave in view there every small thing that the player may take next, and every
    /// thing that the open tasks ask for.
    bool HidesNothingToTake(Vec3 foot) const;
    /// A place near the start point that does better than `foot`, where the start point has it stand, which `fits` if
    /// it may stand and shows there; nothing where none does. A place that hides no plant goes before one that does,
    /// and then one apart from the things and plants that stand there before one pot to pot with them. Among places as
    /// good, one at the height of `foot`, on the table that the start point shows, say, goes before one on the floor a
    /// little nearer.
    std::optional<Vec3> Instead(Vec2 startPoint, Vec3 foot, bool fits) const;

    /// Room units between its pot or base and the next thing's, where it stands apart.
    static constexpr float kApart = 0.2F;

private:
    /// What a place keeps to: this gap from the other things and plants, and every other plant and every thing to take
    /// in view or not.
    struct Standard {
        float gap;
        bool hidesNothing;
    };
    /// Another plant as the camera sees it.
    struct SeenPlant {
        /// Its pot and its leaves.
        std::vector<engine::Solid> shapes;
        engine::Area onScreen;
        /// Its badge, while the badges show.
        const SinglePlantInfoUI* badge;
    };
    /// A thing that the player may take next, as the camera sees it.
    struct SeenThing {
        std::vector<engine::Solid> shapes;
        engine::Area onScreen;
    };
    static const std::array<Standard, 4> kStandards;

    bool Meets(Vec3 foot, const Standard& standard) const;
    /// The nearest place that may stand and shows, and keeps to the standard.
    std::optional<Vec3> Near(Vec2 startPoint, float level, const Standard& standard) const;

    const IMovable& carried;
    engine::View view;
    std::vector<engine::Area> panels;
    std::vector<engine::Area> badges;
    std::vector<SeenPlant> plants;
    std::vector<SeenThing> things;
};

} // namespace game
