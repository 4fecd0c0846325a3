#pragma once

#include "game/foundation/EngineNames.h"
#include "game/room/carry/MoveState.h"

namespace game {

/// The handles under a carried thing. They are interface elements, so they keep their size on the screen, but they do
/// not block the pointer: the MovementSystem asks which one a press is on.
class CarryGizmo final : public engine::Component {
public:
    struct Offer {
        bool handles = true; ///< None are shown while one is in use.
        bool rotate = true;
        bool remove = false;
        bool toggleOn = false;
        bool toggleOff = false;
        MoveState dragged = MoveState::None;
    };

    Ref<Entity> move, rotate, remove, toggleOn, toggleOff;
    /// Stands for a press anywhere else, which sets the thing down.
    Ref<Entity> place;
    /// Hints during a drag.
    Ref<Entity> moveArrows, rotateArrows;

    /// Puts the handles under a screen point, as far as they stay on the screen.
    void Show(Vec2 foot, const Offer& offer);
    void Hide() { entity().SetActive(false); }
    MoveState HandleAt(Vec2 screenPoint) const;
    bool IsPlaceHandleAt(Vec2 screenPoint) const;
};

} // namespace game
