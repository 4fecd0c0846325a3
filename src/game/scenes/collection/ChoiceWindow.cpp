/*
 * Builds the screen on which the player picks the next plant: a title, a row for the cards and a
 * row of buttons below it. The parts are stored in ChooseNextPlantWindowUI, which is added to the
 * root before them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/scenes/collection/CollectionInterface.h"

namespace game {

namespace {

using namespace engine;

/// Adds a coin and a number to a button's caption.
Widget AddPrice(Widget button, const std::string& style)
{
    // Returns the number and not the button, so that the caller can keep it and change the price
    // later.
    button.AddIcon("coin", 36);
    return button.AddText("0", style).FontSize(31).OneLine();
}

} // namespace

ChooseNextPlantWindowUI& BuildChoiceWindow(Widget canvas)
{
    const Widget root = canvas.AddCard("dim").Named("PlantChoice").Fill();
    auto& window = root.Add<ChooseNextPlantWindowUI>();
    window.ChoosenKey = "Cards.Chosen";
    root.AddText(Tr("Cards.Title"), "overlay").FontSize(48).MaxWidth(620).OneLine().At(Anchor::Top, 0, -44);
    window.exitButton = root.AddIconButton("close").Named("CloseChoice").At(Anchor::TopRight, -32, -28);
    // One hidden card goes into the row, as the pattern for the cards to come.
    window.nextPlantTemplate = BuildPlantCard(root.AddRow(36, Align::Center).At(Anchor::Center, 0, 4));

    const Widget buttons = root.AddRow(48, Align::Center).At(Anchor::Bottom, 0, 30);
    const Widget reroll = buttons.AddButton(Tr("Cards.Reroll"), "secondary", "dice").Named("Reroll");
    window.rerollButton = reroll;
    window.rerollCostText = AddPrice(reroll, "strong");
    // Shares the minimum size of 340 by 76 with the confirm button, so that one can stand in for
    // the other without shifting the row.
    const Widget placeholder =
        buttons.AddPanel("pill").Tint("sand").Row(0, Align::Center).Padding(40, 18).MinSize(340, 76);
    window.notEnoughButton = placeholder;
    window.confirmChoiceAmountText = placeholder.AddText("", "muted").FontSize(31).OneLine();
    const Widget confirm = buttons.AddButton(Tr("Cards.Confirm")).Named("Confirm").MinSize(340, 76);
    window.confirmChoiceButton = confirm;
    window.priceText = AddPrice(confirm, "light");
    return window;
}

} // namespace game
