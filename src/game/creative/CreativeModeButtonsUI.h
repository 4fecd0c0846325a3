#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class ItemCategoryButtonUI;

/// A palette: a row of categories, at most one of which is open.
class CreativeModeButtonsUI final : public engine::Component {
public:
    std::vector<Ref<ItemCategoryButtonUI>> categoryButtons;

    void HideAllButtons() const;
    /// Closes the open panels of every palette of the room: a pick from one is done with it.
    static void HideEveryPalette();
};

/// The palette of plants works as that of things does.
using CreativeModePlantButtonsUI = CreativeModeButtonsUI;

} // namespace game
