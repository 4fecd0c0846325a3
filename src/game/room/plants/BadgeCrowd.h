#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

namespace engine {
struct View;
} // namespace engine

namespace game {

class Plant;
class SinglePlantInfoUI;

/// What a plant's pot and leaves cover on the screen, moved by `moved`.
engine::Area BodyOnScreen(const Plant& plant, const engine::View& view, Vec3 moved = Vec3(0));

/// Whether a still plant's badge, tag or tail, at its place in a view, meets the outline of a plant in the hand there,
/// which covers the box `carried`: it gives way to the plant where it reaches well into that outline, and comes back
/// only once clear of it, so that a plant that comes to rest where it meets the outline may leave it all but gone.
bool MeetsTheOutline(const SinglePlantInfoUI& badge, const engine::Area& carried, const engine::View& view);

/// Every badge stands whole at its one place above its own pot, and where badges meet the nearer is drawn over the
/// farther, as labels over a picture. Three things change that order, never where a badge stands: the carried plant's
/// own, which tells what the plant would get where it is, goes over all the others; the still plant the pointer is on,
/// or whose badge it is on, shows its badge over the other still ones, so that one covered in a crowd is read by
/// pointing at its plant; and one that lies over the thing in the hand pales, so that the thing shows through it, or,
/// reaching into the outline of the carried plant, gives way to it, all but gone, until it is clear of that outline.
class BadgeCrowd final : public engine::Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    bool shown = false;
};

} // namespace game
