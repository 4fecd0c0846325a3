#pragma once

#include "game/room/carry/Carriable.h"
#include "game/room/carry/MovingItemType.h"

namespace game {

class BigItemPickUpUI;

/// A piece of furniture, trash, or anything else that is only carried about.
class MovableItem : public Carriable {
public:
    MovableItem() : Carriable(PlacementCheck::kItem) {}

    MovingItemType movingItemType = MovingItemType::Null;
    /// Without one, an entity tagged as a big item cannot be picked up.
    Ref<BigItemPickUpUI> bigItemPickUpUI;

    std::string PassThroughItem() const override;
    /// Ends its carry in the can that it touches, which plays its animation.
    void RemoveTrash();
    void BigItemStartMoving();

private:
    void OnGrabbed() override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};

} // namespace game
