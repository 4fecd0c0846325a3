/*
 * Decides how a carried thing leaves its place and how trash ends. An ordinary item is grabbed at
 * once, while one tagged as big only starts its pick-up UI filling, which letting go stops;
 * BigItemStartMoving then does the actual grab.
 */
#include "game/room/carry/MovableItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"
#include "game/room/carry/BigItemPickUpUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/carry/TrashCanUI.h"

namespace game {

std::string MovableItem::PassThroughItem() const
{
    switch (movingItemType) {
    case MovingItemType::Misc: return "Misc";
    case MovingItemType::Bed: return "Bed";
    case MovingItemType::CatBowl: return "CatBowl";
    case MovingItemType::ScratchPost: return "ScratchPost";
    default: return "Null";
    }
}

void MovableItem::RemoveTrash()
{
    StopMoving();
    // MovementSystem has already put the trash at its target, so this shape overlaps the can
    // there. Only the first can found is animated.
    const engine::Solid body = entity().Get<engine::Collider>().WorldShape();
    for (const engine::Collider* other : engine::Physics::Get().Overlap(body, Layers::kItem)) {
        if (auto* can = other->entity().Find<TrashCanUI>()) {
            can->AnimateTrashCan();
            break;
        }
    }
    entity().SetActive(false);
}

void MovableItem::BigItemStartMoving()
{
    // The qualified call passes over the override below, which would only start the filling again
    // for a big item.
    Carriable::OnGrabbed();
}

void MovableItem::OnGrabbed()
{
    if (entity().tag != Tags::kBigItem)
        Carriable::OnGrabbed();
    else if (bigItemPickUpUI)
        bigItemPickUpUI->StartFilling();
}

void MovableItem::OnPointerUp(const engine::PointerEvent&)
{
    if (bigItemPickUpUI)
        bigItemPickUpUI->StopFilling();
}

} // namespace game
