#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class ItemCategoryButtonUI;

/// A palette: a row of categories. Of all the palettes of a room, one panel at most is open, and a press anywhere
/// but on it or on its palette closes it.
class CreativeModeButtonsUI final : public engine::Component {
public:
    std::vector<Ref<ItemCategoryButtonUI>> categoryButtons;

    void HideAllButtons() const;
    /// Closes the open panels of every palette of the room: a pick from one is done with it, and another opens alone.
    static void HideEveryPalette();

private:
    void OnUpdate() override;
};

/// The palette of plants works as that of things does.
using CreativeModePlantButtonsUI = CreativeModeButtonsUI;

} // namespace game
