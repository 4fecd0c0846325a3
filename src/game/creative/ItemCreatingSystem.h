#pragma once

#include "game/creative/ItemsForCreativeModeSO.h"

namespace game {

class IMovable;
class SwitchFloorButton;

/// Makes a creative room's things from the catalogue, and clears or resets the room.
class ItemCreatingSystem final : public engine::Component {
public:
    static inline Ref<ItemCreatingSystem> Instance;

    /// The catalogue must outlive the scene.
    explicit ItemCreatingSystem(const Catalogue& levelItems) : levelItems(levelItems) {}

    Ref<Entity> itemsParent;
    // Both are empty in a room of one floor.
    Ref<Entity> itemsParentSecondFloor;
    Ref<SwitchFloorButton> switchFloorButton;

    /// Puts a new item into the player's hand, if that is free.
    void CreateItem(int levelNumber, const std::string& itemGUID) const;
    /// A saved item, for the caller to put in its place; null for one that the catalogue lacks.
    IMovable* LoadItem(int levelNumber, const std::string& itemGUID, float itemWorldPositionY) const;
    /// What is being carried goes too.
    void ClearAllItems() const;
    void RestartItemsOnLevel() const;

private:
    void OnCreate() override { Instance = this; }
    IMovable* Make(int levelNumber, const std::string& itemGUID, bool upstairs) const;

    const Catalogue& levelItems;
};

} // namespace game
