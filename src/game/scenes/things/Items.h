#pragma once

#include "game/room/carry/MovingItemType.h"
#include "game/scenes/things/Thing.h"

#include <string>

// Things to carry. The model's "body" volumes (without any, its meshes) give the one collider; its "surface" volumes
// carry other things, and its "block" volumes keep them out.
namespace game {

enum class ItemKind { Plain, Big, Trash };

/// Has a MovableItem.
Entity& AddItem(Entity& parent, const Thing& thing, ItemKind kind = ItemKind::Plain,
                MovingItemType type = MovingItemType::Misc);
/// Has a TrashCan or a TrashCanImmobile. A part named "lid" opens.
Entity& AddTrashCan(Entity& parent, const Thing& thing, bool carriable, const std::string& arrowName = "Carry_IntoBin");
/// Has a BoxOnLevel: add the packed items, built active at start positions of their own, to its `itemsInBox`, and in a
/// two-floor room set its `secondFloor` and `firstFloorBox`. The parts "flap0" to "flap3" open.
Entity& AddBox(Entity& parent, const Thing& thing);

} // namespace game
