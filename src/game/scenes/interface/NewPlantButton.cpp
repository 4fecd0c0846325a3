/*
 * Builds the button for a new plant in the bottom left corner and the note above it. A group of
 * fixed size takes the clicks, and in it lie, from back to front, a pale locked outline, a burst
 * of leaves and the face. The face can grow and fade without moving the outline or the click area,
 * and NewPlantButtonUI gets the references for that.
 */
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/score/RisingNote.h"
#include "game/scenes/interface/HudParts.h"

namespace game {
namespace {

using engine::Anchor;
using engine::Widget;

constexpr float kWidth = 270;
constexpr float kHeight = 84;

// Shared by the outline and the face. `lip` is the part of the panel's height that its lip takes
// up, which the caption keeps clear of; the outline has none and passes 0.
void AddCaption(Widget pill, const char* icon, engine::Tone ink, float lip)
{
    pill.Row(10, engine::Align::Center).Padding({22, 0, 28, lip});
    pill.AddIcon(icon, 34).Tint(ink);
    pill.AddText(Tr("Hud.NewPlant"), "button").Tint(ink).OneLine();
}

} // namespace

NewPlantButtonUI& BuildNewPlantButton(Widget hud)
{
    const Widget place = hud.AddGroup("NewPlant").Size(kWidth, kHeight).At(Anchor::BottomLeft, kHudMargin, kHudMargin);
    auto& button = place.Add<NewPlantButtonUI>();
    button.newPlantButton = place.Clickable();
    button.newPlantButton->swells = false;

    // A pale outline of the button keeps its place while no choice waits.
    AddCaption(place.AddPanel("track").Tint("cream").Fill(4).Alpha(0.6F), "lock", "muted", 0);

    button.particles = AddBurst(place, "leaf");

    // It grows away from the corner of the screen.
    const Widget face = place.AddPanel().Size(kWidth, kHeight).At(Anchor::Left, kWidth / 10).Pivot(0.1F, 0.5F).Alpha(1);
    // The face is a plain panel, because the clicks belong to `place`, so it borrows the look of a
    // primary button from the theme.
    const auto& look = engine::Theme::Get().ButtonNamed("primary");
    face.Tint(look.panel.color).Get<engine::Panel>().style = look.panel.style;
    AddCaption(face, "plus", look.ink, look.panel.style.lip);
    // The pivot lies a tenth of the way in, and the offset of 270 / 10 = 27 makes up for it, so at
    // rest the face covers `place` exactly. At a scale of 1.1 its left edge moves out by 2.7 and
    // its right edge by 24.3.
    button.scaleTransform = face;
    button.newPlantButtonCanvasGroup = face;

    // A child of the face, so it grows and fades with it.
    const Widget badge = face.AddPanel("badge").Size(46, 46).At(Anchor::TopRight, 8, 14).Hidden();
    button.notify = badge;
    button.notifyText = badge.AddText("", "light").Fill(4).Centered().OneLine();

    const Widget note = hud.AddPanel("bubble").Column(0).Padding(28, 16).Hidden();
    button.info = note.At(Anchor::BottomLeft, kHudMargin, kHudMargin + kHeight + 6).Add<RisingNote>();
    button.infoCountText = note.AddText(Tr("Hud.NextPlantAt"), "muted").MaxWidth(340).Centered();
    button.infoCount = note.AddText("", "number");
    button.infoNoPlantsText = note.AddText(Tr("Hud.NoPlantsLeft"), "strong").MaxWidth(340).Centered();
    return button;
}

} // namespace game
