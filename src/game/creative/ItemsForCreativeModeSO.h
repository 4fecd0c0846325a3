#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/EngineNames.h"

#include <functional>

namespace game {

/// One item of the creative catalogue.
struct ItemsForCreativeModeSO {
    /// The list that it stands in, and the level that unlocks it.
    int Level = 0;
    std::string guid;
    std::string category;
    /// Its model with the overrides, by which a palette puts like beside like.
    std::string model;
    /// Makes the item under a parent. Its root has an IMovable.
    std::function<Entity&(Entity& parent)> prefab;
    engine::Sprite sprite;
};

/// One list to a level.
using Catalogue = std::vector<std::vector<ItemsForCreativeModeSO>>;

} // namespace game
