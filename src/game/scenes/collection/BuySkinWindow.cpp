/*
 * Lays out the window that asks whether to buy a skin, and hands its picture, price and two answer
 * buttons to BuySkinWindowUI, which starts with both picture and price empty.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/journal/BuySkinWindowUI.h"
#include "game/scenes/collection/CollectionInterface.h"

namespace game {

using namespace engine;

BuySkinWindowUI& BuildBuySkinWindow(Widget canvas)
{
    const ModalWindow window = canvas.AddWindow("BuySkin", Tr("Journal.Buy"), 600);
    // With the window's own close button hidden, No and Yes are the two buttons left to answer
    // with.
    window.close.Hidden();
    auto& purchase = window.root.Add<BuySkinWindowUI>();
    purchase.skinImage = window.body.AddPicture({}, 300, 300);
    const Widget price = window.body.AddRow(8, Align::Center);
    price.AddIcon("coin", 44);
    purchase.priceText = price.AddText("", "number");
    const Widget buttons = window.body.AddRow(24, Align::Center);
    purchase.noButton = buttons.AddButton(Tr("Menu.No"), "secondary").Named("No");
    purchase.yesButton = buttons.AddButton(Tr("Menu.Yes")).Named("Yes");
    return purchase;
}

} // namespace game
