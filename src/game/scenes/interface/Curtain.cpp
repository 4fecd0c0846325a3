/*
 * Builds the canvas that covers the screen during loading: a hidden screen for each act, two
 * drapes and a loading screen, all handed to LoadingCurtain by reference. A second canvas, one
 * order higher, carries the notice of a failed save, so that the curtain does not cover it.
 */
#include "game/scenes/interface/Curtain.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/story_ui/widgets/SaveNoticeUI.h"

namespace game {
namespace {

using engine::Anchor;
using engine::Sprite;
using engine::Widget;

// The canvas order of the curtain. The save notice takes the next one, 1001, so anything else that
// must stay under both has to keep below 1000.
constexpr int kOverEverything = 1000;

Widget AddBackdrop(Widget canvas, const std::string& name)
{
    return canvas.AddCard("flat").Named(name).Fill().Alpha(1);
}

Widget AddLoadingScreen(Widget canvas)
{
    const Widget screen = AddBackdrop(canvas, "Loading");
    const Widget column = screen.AddColumn(14);
    column.AddIcon("sprout", 120);
    column.AddHeading(Tr("Curtain.Loading")).Tint("muted");
    return screen;
}

// Pictures and texts go by the act's number from 0, but the heading counts from 1: act 0 shows
// 0.svg and "Act.0" under the heading of chapter 1. The add-on has a heading of its own, and acts
// numbered after it have none.
Widget AddAct(Widget canvas, int act)
{
    const std::string number = std::to_string(act);
    const Widget screen = AddBackdrop(canvas, "Act" + number).Hidden();
    const Widget column = screen.AddColumn(4);
    column.AddPicture(Sprite::Art("art/acts/" + number + ".svg"), 940, 658);
    column.AddSpace(10);
    if (act <= Levels::kAddOn)
        column
            .AddHeading(act == Levels::kAddOn ? Tr("Curtain.AddOn") : Tr("Curtain.Chapter", {std::to_string(act + 1)}))
            .Tint("terracotta");
    column.AddText(Tr("Act." + number), "display").MaxWidth(1200).Centered().OneLine();
    return screen;
}

/// A screen-sized sheet with a drape down one side; the art is the left one.
Widget AddDrape(Widget canvas, Anchor side)
{
    const Widget sheet = canvas.AddGroup("Drape").Fill().Alpha(1);
    const Widget drape =
        sheet
            .AddPicture(Sprite::Art(side == Anchor::Left ? "art/acts/drape_left.svg" : "art/acts/drape_right.svg"), 520,
                        1460)
            .At(side);
    // The drapes fade out as soon as their zoom ends; drawing them again, sharp, would stall the fade's first frame.
    drape.Get<engine::Picture>().sharpenAtRest = false;
    // The caller gets the whole sheet and not the drape, which is only 520 wide.
    return sheet;
}

/// Over the curtain, at the top of the screen between the corners that the room and the menu use.
void AddSaveNotice(Entity& parent)
{
    const Widget canvas = Widget::ScreenCanvas(parent, "SaveNotice", kOverEverything + 1).OnLayer(Layers::kUI);
    const Widget card =
        canvas.AddCard("pill").Named("Notice").At(Anchor::Top, 0, -30).Row(14).Padding(28, 16).Alpha(0).Hidden();
    card.AddIcon("leaf", 40);
    // This sits on the canvas and not on the card, so hiding the card does not switch the
    // component off with it.
    auto& notice = canvas.Add<SaveNoticeUI>();
    notice.card = card;
    notice.text = card.AddText(Tr("Notice.SaveFailed")).MaxWidth(500);
}

} // namespace

LoadingCurtain& BuildCurtain(Entity& parent)
{
    // Held until the function returns, so all of the building and wiring below happens within its
    // lifetime.
    const engine::Scene::Wiring wiring;
    const Widget canvas = Widget::ScreenCanvas(parent, "Curtain", kOverEverything).OnLayer(Layers::kUI);
    auto& curtain = canvas.Add<LoadingCurtain>();
    // A screen's index in ActDrops is its act number, so they are added in order from 0 and none
    // is left out.
    for (int act = 0; act < Levels::kActCount; ++act)
        curtain.ActDrops.push_back(AddAct(canvas, act));
    curtain.FinishLoadCurtain = AddDrape(canvas, Anchor::Right);
    curtain.FinishLoadCurtain2 = AddDrape(canvas, Anchor::Left);
    curtain.StartLoadCurtain = AddLoadingScreen(canvas);
    AddSaveNotice(parent);
    return curtain;
}

} // namespace game
