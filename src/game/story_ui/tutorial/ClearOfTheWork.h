#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

#include <cstddef>
#include <vector>

namespace engine {
struct Area;
class Canvas;
struct View;
} // namespace engine

namespace game {

/// Stands the card that it sits on at whichever of its places covers least on the screen of the thing in the hand and
/// its badge, which count most, the room's plants, their badges, the things that the open tasks ask for, the other
/// cards over the room and, while something is carried, the tops where it may go, so that a card that tells the player
/// what to do leaves in view what it is to be done with. It stays where it is while that covers none of them, or no
/// other place covers clearly less; the first place is where it starts. A card that shows only at times sits on a
/// holder that stands for it, and the holder looks afresh each time the card comes into view, before the card is seen,
/// and may then stay where it stood. A card that moves never stands over the carried plant's needs card, which stays.
class ClearOfTheWork final : public engine::Component {
public:
    /// Where the card may stand, as `engine::Widget::At` gives it: an anchor, and an offset from it in reference units.
    struct Place {
        engine::Anchor anchor;
        Vec2 offset;
        /// It goes down under every other card over the room that it would stand on, as the list of tasks grows and
        /// shrinks, rather than over it.
        bool underTheCards = false;
    };
    std::vector<Place> places;
    /// The card, where it is not the entity itself: it looks only while that is shown.
    Ref<Entity> card;
    /// Whether it looks only as the card comes into view, and then stays for as long as the card is shown: the
    /// handles of the thing in the hand keep off the interface, and a card that moved would move them under the
    /// pointer. Over the thing in the hand, such a card fades instead (`ClearView`).
    bool staysWhileShown = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    const Entity& Card() const { return card ? *card : entity(); }
    /// How many pixels of the thing in the hand, the plants, their badges, the tasks' things and the other cards the
    /// card covers where it stands now, those of the thing in the hand counted several times over, and those of the
    /// carried plant's needs card and of the buttons of the interface far more.
    float Covered();
    /// While something is carried: how many pixels it covers of the room over the sills, boards and tables where it may
    /// be set down, the floors aside.
    static float CoveredOfTheTops(const engine::Area& card, const engine::View& view, const Entity& carried);
    /// How many pixels it covers of the buttons of the interface, and of a gap round each.
    float CoveredOfTheButtons(const engine::Area& card, const engine::Canvas& canvas) const;
    /// Of a card that stays, standing on `card`: what the cards that would give way to it there would cover at the best
    /// of their other places.
    float CoveredGivingWay(const engine::Area& card) const;
    /// What it would cover at the best of its other places, standing where it is now under a card that it gives way to.
    float CoveredElsewhere();
    /// How many pixels of the needs card it covers, where that card comes to rest, while a plant is carried.
    float CoveredOfTheNeeds() const;
    void StandAt(std::size_t place);
    /// How far in pixels it must go down to stand clear under the other cards over the room that it meets.
    float DownUnderTheCards() const;

    std::size_t standing = 0;
    float sinceLooked = 0;
    bool wasShown = false;
};

} // namespace game
