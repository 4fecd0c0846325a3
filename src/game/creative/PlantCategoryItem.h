#pragma once

#include "game/creative/ItemCategoryButtonUI.h"

namespace engine {
class Picture;
} // namespace engine

namespace game {

class CreatePlantButtonUI;
struct ObjectSO;

/// The category of one kind of plant: its panel holds the skins, in rows of three.
class PlantCategoryItem final : public ItemCategoryButtonUI {
public:
    const ObjectSO* objectSo = nullptr;
    Ref<engine::Picture> icon;
    /// Hidden; each of its three children has a CreatePlantButtonUI.
    Ref<Entity> rowTemplatePrefab;
    Ref<Entity> rowContainer;

private:
    void OnStart() override;
    void CreateRowsAndButtons();
    void LoadButtons() const;

    std::vector<Ref<CreatePlantButtonUI>> plantButtons;
};

} // namespace game
