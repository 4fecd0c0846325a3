#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Picture;
} // namespace engine

namespace game {

struct ItemsForCreativeModeSO;

/// A catalogue item's button, locked until the item's level has been finished.
class CreatingItemButtonUI final : public engine::Component {
public:
    explicit CreatingItemButtonUI(const ItemsForCreativeModeSO& itemSO) : itemSO(&itemSO) {}

    Ref<engine::Picture> image;
    Ref<Entity> imageLock;

    void CreateItem() const;
    const ItemsForCreativeModeSO& Item() const { return *itemSO; }

private:
    void OnCreate() override;

    const ItemsForCreativeModeSO* itemSO;
    bool buttonActive = false;
};

} // namespace game
