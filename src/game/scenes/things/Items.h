#pragma once

#include "game/room/carry/MovingItemType.h"
#include "game/scenes/things/Thing.h"

#include <string>

// Things to carry. The model's "body" volumes (without any, its meshes) give the one collider; its "surface" volumes
// carry other things, and its "block" volumes keep them out.
namespace game {

class BoxOnLevel;

enum class ItemKind { Plain, Big, Trash };

/// Has a MovableItem.
Entity& AddItem(Entity& parent, const Thing& thing, ItemKind kind = ItemKind::Plain,
                MovingItemType type = MovingItemType::Misc);
/// Has a TrashCan or a TrashCanImmobile. A part named "lid" opens.
Entity& AddTrashCan(Entity& parent, const Thing& thing, bool carriable, const std::string& arrowName = "Carry_IntoBin");
/// Has a BoxOnLevel: pack the items into it, and in a two-floor room set its `secondFloor` and `firstFloorBox`. The
/// parts "flap0" to "flap3" open.
Entity& AddBox(Entity& parent, const Thing& thing);
/// Puts an item, built active at a start position of its own, into the box, to come out after those already in it.
/// `model` is the item's: a look of it stands in the open box while it is the next to come out.
void PackInBox(BoxOnLevel& box, Entity& item, const engine::Model& model);

} // namespace game
