#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

namespace engine {
struct View;
} // namespace engine

namespace game {

class Plant;

/// What a plant's pot and leaves cover on the screen.
engine::Area BodyOnScreen(const Plant& plant, const engine::View& view);

/// Whether a still badge's part that covers `part` on the screen reaches so far into the outline of the thing in the
/// hand, which covers the box `carried`, that the badge gives way to it, all but gone.
bool GivesWayTo(const engine::Area& part, const engine::Area& carried);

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
