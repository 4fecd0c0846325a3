#include "game/scenes/things/RoomWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/ClearView.h"
#include "game/room/plants/PlantNeeds.h"
#include "game/room/plants/ShowPlantInfoUI.h"
#include "game/scenes/things/PlantWidget.h"
#include "game/story_ui/tutorial/ClearOfTheWork.h"

namespace game {

namespace {

using engine::Anchor;
using engine::Widget;

constexpr float kEdge = -32;
/// The round buttons at the right edge, and the gap that a card beside them leaves.
constexpr float kButtonWidth = 76;
constexpr float kBesideTheButtons = 12;

constexpr float kWishWidth = 262;

/// A wish, and under it (where `here` is given) what the place gives when that is something else.
PlantNeeds::NeedsInfo AddWish(Widget parent, float fontSize, Ref<engine::Label>* here = nullptr)
{
    const Widget row = parent.AddRow(8);
    const SinglePlantInfoUI::Slot slot = AddWishIcon(row, 40);
    const Widget words = row.AddColumn(2, engine::Align::Start, engine::Align::Start);
    const Widget wish =
        words.AddText("", "strong").FontSize(fontSize).Width(kWishWidth).Aligned(engine::TextAlign::Left);
    if (here) {
        *here = words.AddText("", "body").FontSize(18).Width(kWishWidth).Aligned(engine::TextAlign::Left).Hidden();
    }
    return {slot.background, slot.icon, wish};
}

} // namespace

Widget AddNeedsPanel(Widget screen)
{
    const Widget root = screen.AddGroup("PlantNeeds").Fill();
    // The card slides in and out within its place, which stands off the plant in the hand and the plants round it as
    // it is taken: at the left under the score, at the top of the screen, or at the right under the list of tasks,
    // however long that is, there or beside the buttons at the right edge where it would come down to them. Never at
    // the foot, where a new plant waits with its handles, which keep off the interface.
    const Widget place = root.AddColumn(0).Named("PlantNeedsPlace").At(Anchor::TopLeft, 32, -170);
    const Widget card = place.AddPanel("card")
                            .Named("PlantNeedsCard")
                            .Column(8, engine::Align::Start, engine::Align::Start)
                            .Padding(20, 18);
    auto& clear = place.Add<ClearOfTheWork>();
    clear.places = {{Anchor::TopLeft, {32, -170}},
                    {Anchor::Top, {0, -20}},
                    {Anchor::TopRight, {kEdge, -120}, true},
                    {Anchor::TopRight, {kEdge - kButtonWidth - kBesideTheButtons, -120}, true}};
    clear.card = card;
    clear.staysWhileShown = true;
    card.Add<ClearView>();
    auto& needs = root.Add<PlantNeeds>();
    needs.panel = card;
    needs.mainColor = engine::Tone("leafDark").color;
    needs.blockedColor = engine::Tone("muted").color;

    const Widget title = card.AddRow(10);
    needs.plantImage = title.AddPicture({}, 96, 96);
    needs.plantName = title.AddHeading("").FontSize(30).Size(204, 90).Aligned(engine::TextAlign::Left);
    needs.sunlightInfo = AddWish(card, 24, &needs.sunlightHere);
    needs.humidityInfo = AddWish(card, 24, &needs.humidityHere);
    needs.tipInfo = AddWish(card, 20);
    return root;
}

Widget AddPlantInfoButton(Widget screen)
{
    const Widget button = screen.AddIconButton("info").Named("PlantInfoButton").At(Anchor::BottomRight, kEdge, 232);
    button.Add<ShowPlantInfoUI>().button = button;
    return button;
}

SwitchFloorButton& AddFloorSwitch(Widget screen)
{
    const Widget root = screen.AddGroup("FloorSwitch").Fill();
    const Widget buttons = root.AddColumn(12).At(Anchor::BottomRight, kEdge, 322);
    auto& floors = root.Add<SwitchFloorButton>();
    floors.scaleTransform = buttons;
    floors.upButton = buttons.AddIconButton("floor_up");
    floors.downButton = buttons.AddIconButton("floor_down");
    return floors;
}

} // namespace game
