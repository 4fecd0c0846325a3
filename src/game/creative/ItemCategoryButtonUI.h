#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class CreativeModeButtonsUI;

/// A palette's category: its button opens and closes its panel, and looks out of reach while something is carried.
class ItemCategoryButtonUI : public engine::Component {
public:
    /// The panel.
    Ref<Entity> buttons;
    Ref<CreativeModeButtonsUI> creativeModeButtons;

    /// Not while something is carried.
    void ToggleButtons() const;
    void HideButtons() const { buttons->SetActive(false); }

private:
    void OnCreate() final;
    void OnLateUpdate() final;
};

} // namespace game
