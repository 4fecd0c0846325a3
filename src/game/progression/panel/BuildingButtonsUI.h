#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace engine {
class ScrollView;
}

namespace game {

class NewPlantButtonUI;
struct ObjectSO;
class PlantButtonUI;

/// The strip of plants that wait to be placed.
class BuildingButtonsUI final : public engine::Component {
public:
    /// Hidden, inside the scroll view's content.
    Ref<Entity> plantButtonTemplate;
    Ref<NewPlantButtonUI> newPlantButtonUI;
    Ref<engine::ScrollView> scrollRect;
    /// What the strip lies on; it shows only while there are plants.
    Ref<Entity> tray;

    /// At the end of the strip.
    void SpawnButton(const ObjectSO& objectSO, const std::string& GUID);
    const std::vector<Ref<PlantButtonUI>>& Buttons() const { return plantButtonUIList; }

private:
    void OnStart() override;

    void RebuildFromSave();
    void DeleteButtonFromPanel(const std::string& guid);
    /// Shows the tray or hides it, and tells the ProgressManager what there is to save.
    void ButtonsChanged();
    void NavigateButtons(int direction);
    void SelectCurrentButton() const;

    std::vector<Ref<PlantButtonUI>> plantButtonUIList;
    /// The gamepad's place in the strip.
    std::optional<int> currentSelectedButtonIndex;
};

} // namespace game
