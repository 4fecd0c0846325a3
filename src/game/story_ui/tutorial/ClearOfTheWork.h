#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

#include <cstddef>
#include <vector>

namespace game {

/// Stands the card that it sits on at whichever of its places covers least on the screen of the room's plants, their
/// badges and the things that the open tasks ask for, so that a card that tells the player what to do leaves in view
/// what it is to be done with. It stays
/// where it is while that covers none of them, or no other place covers clearly less; the first place is where it
/// starts.
class ClearOfTheWork final : public engine::Component {
public:
    /// Where the card may stand, as `engine::Widget::At` gives it: an anchor, and an offset from it in reference units.
    struct Place {
        engine::Anchor anchor;
        Vec2 offset;
    };
    std::vector<Place> places;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// How many pixels of the plants, their badges and the tasks' things the card covers where it stands now.
    float Covered() const;
    void StandAt(std::size_t place);

    std::size_t standing = 0;
    float sinceLooked = 0;
};

} // namespace game
