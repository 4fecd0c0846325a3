#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Label;
class Picture;
} // namespace engine

namespace game {

struct ObjectSO;

/// A plant with a few words about it, for a list of collected plants.
struct PlantCollectionItemSO {
    int ID = 0;
    std::string Description;
    const ObjectSO* objectSo = nullptr;
};

/// A cell that shows one plant by its picture and its name.
class SingleJournalPlantUI final : public engine::Component {
public:
    Ref<engine::Picture> plantImage;
    Ref<engine::Label> plantName;
    Ref<Entity> newNotifyer;

    void UpdateVisual(const ObjectSO& plant, bool newInCollection) const;
};

} // namespace game
