#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <cstddef>
#include <vector>

namespace engine {
struct View;
} // namespace engine

namespace game {

class Plant;
class SinglePlantInfoUI;

/// What a plant's pot and leaves cover on the screen.
engine::Area BodyOnScreen(const Plant& plant, const engine::View& view);

/// Whether a still badge's part that covers `part` on the screen reaches so far into the outline of the thing in the
/// hand, which covers the box `carried`, that the badge gives way to it, all but gone.
bool GivesWayTo(const engine::Area& part, const engine::Area& carried);

/// Where plants' badges meet, the nearer covers the farther. Each still badge stays at its place above its pot and
/// takes the form that leaves the most to read: whole; whole with its wishes on the left of its score, away from a
/// badge that would cover them on the right; whole with its score at its right end; or, where every whole form would
/// hide another's score or wishes, folded to its score alone, never to some of its wishes. A hidden score costs most,
/// then a badge that gives way to the plant in the hand, then hidden wishes, then a fold, then a third of a plant
/// hidden. The
/// one on the plant, or the badge, that the pointer is on goes whole over the others. Badges are drawn in full over the
/// room and its plants; only one over a carried thing pales. One that reaches into the outline of the carried plant
/// gives way to it, all but gone, its score too, until it is clear of that outline. The carried plant's own goes over
/// all the others, folded to its score where it meets another badge or plant, beside the top of its own plant where it
/// would still cover a badge or much of what shows of a plant; where every way it meets a badge, it takes the way that
/// leaves their scores clear and hides least of their wishes, and only where none does is it drawn under the others.
/// Each frame it weighs all the badges at once.
class BadgeCrowd final : public engine::Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    bool shown = false;
    /// The badges weighed last, what they covered in each form, how far they were, what each form cost alone, and the
    /// forms they took: while none of that changes, neither do the forms.
    std::vector<const SinglePlantInfoUI*> weighed;
    std::vector<engine::Area> weighedAreas;
    std::vector<float> weighedDepths;
    std::vector<float> weighedCosts;
    std::vector<std::size_t> weighedForms;
};

} // namespace game
