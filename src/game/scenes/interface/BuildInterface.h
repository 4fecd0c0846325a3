#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

namespace game {

class BuildingButtonsUI;
class NewPlantButtonUI;
class NewScoreUI;
class NextLevelButtonUI;
class NextLevelWindowUI;

/// What other windows are wired to. A creative room has only the coin counter, and these are all empty.
struct InterfaceParts {
    Ref<NewScoreUI> scoreBar;
    Ref<NewPlantButtonUI> newPlantButton;
    Ref<BuildingButtonsUI> plantPanel;
    Ref<NextLevelButtonUI> nextLevelButton;
    Ref<NextLevelWindowUI> summary;
};

/// Builds the score and plant interface of the loading room. `hud` is hidden while the main menu is open; `windows` is
/// a canvas over it that is always active.
InterfaceParts BuildInterface(engine::Widget hud, engine::Widget windows);

} // namespace game
