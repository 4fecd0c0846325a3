/*
 * Builds the tray at the bottom of the screen from which plants are picked: a strip that scrolls
 * sideways, with one hidden tile as the template for its buttons. BuildingButtonsUI gets the tray,
 * the strip, the template and the new plant button.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/Layers.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/scenes/interface/HudParts.h"

namespace game {

using engine::Widget;

BuildingButtonsUI& BuildPlantPanel(Widget hud, NewPlantButtonUI& newPlantButton)
{
    constexpr float kTile = 128;
    const Widget root = hud.AddGroup("PlantPanel").Fill();
    auto& panel = root.Add<BuildingButtonsUI>();
    panel.newPlantButtonUI = newPlantButton;

    const Widget tray = root.AddCard().Radius(34).Row().Padding(4, 0).At(engine::Anchor::Bottom, 0, kHudMargin - 8);
    // The strip is as wide as its content up to 930 and scrolls beyond that. Its height of 128 +
    // 28 = 156 leaves room around a tile.
    const Widget strip = tray.AddScrollRow(engine::kFit, kTile + 28, 12).MaxWidth(930);
    panel.tray = tray;
    panel.scrollRect = strip;

    const Widget tile = strip.Content().AddPanel("inset").Named("Plant").Size(kTile, kTile).Clickable().Hidden();
    auto& button = tile.Add<PlantButtonUI>();
    button.button = tile;
    // No picture is set on the template itself.
    button.image = tile.AddPicture({}, kTile - 6, kTile - 6);
    panel.plantButtonTemplate = tile;

    // Over the strip the wheel scrolls it, and leaves the camera alone.
    tray.OnLayer(Layers::kSpecialMouseScrollUI);
    return panel;
}

} // namespace game
