/*
 * Assembles the HUD from one builder per piece and returns the references that other windows are
 * wired to. The order follows what each builder needs: the score bar and the coin counter come
 * before the flights between them, the new plant button before the plant panel, and the next level
 * button before the summary window.
 */
#include "game/scenes/interface/BuildInterface.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/scenes/interface/HudParts.h"

namespace game {

InterfaceParts BuildInterface(engine::Widget hud, engine::Widget windows)
{
    const engine::Widget corner = hud.AddRow(22).Named("Score").At(engine::Anchor::TopLeft, kHudMargin, -kHudMargin);
    // The coins stay in sight over the windows in which they are spent.
    const int overWindows = windows.entity().FindInParents<engine::Canvas>()->order + 1;
    if (Levels::IsCreative(engine::Scene::Get().Name())) {
        BuildCoinCounter(corner, overWindows);
        return {};
    }

    InterfaceParts parts;
    parts.scoreBar = BuildScoreBar(corner);
    // The coin counter is built as an argument, so it joins the corner row after the score bar and
    // is complete before the flights search it.
    BuildFlights(windows, *parts.scoreBar, BuildCoinCounter(corner, overWindows));
    parts.newPlantButton = BuildNewPlantButton(hud);
    parts.plantPanel = BuildPlantPanel(hud, *parts.newPlantButton);
    parts.nextLevelButton = BuildNextLevelButton(hud);
    parts.summary = BuildSummaryWindow(windows, *parts.nextLevelButton);
    return parts;
}

} // namespace game
