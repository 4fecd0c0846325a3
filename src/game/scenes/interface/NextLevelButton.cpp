/*
 * Builds the button to the next room in the bottom right corner and the note that shows the goal.
 * The clickable group keeps its size, the pill in it can scale, and the face in the pill can fade,
 * so the empty pill stays in sight when the face is gone. NextLevelButtonUI gets a reference to
 * each of these layers.
 */
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/RisingNote.h"
#include "game/scenes/interface/HudParts.h"

namespace game {

using engine::Anchor;
using engine::Widget;

NextLevelButtonUI& BuildNextLevelButton(Widget hud)
{
    constexpr float kWidth = 270;
    constexpr float kHeight = 84;
    const Widget place =
        hud.AddGroup("NextRoom").Size(kWidth, kHeight).At(Anchor::BottomRight, -kHudMargin, kHudMargin);
    auto& button = place.Add<NextLevelButtonUI>();
    button.activeButton = place.Clickable();
    button.activeButton->swells = false;

    // Both bursts are added before the pill so that they come out from behind it. A braced list is
    // evaluated from left to right, so the stars are the first of the two.
    button.particleSystems = {AddBurst(place, "star"), AddBurst(place, "sparkle")};

    const Widget pill = place.AddPanel("pill").Fill();
    button.scaleTransform = pill;
    const Widget face = pill.AddGroup("Face").Fill().Alpha(1);
    button.activeButtonCanvasGroup = face;
    const Widget fill = face.AddPanel("bar").Tint("gold").Fill(6);
    // Only the gradient is taken from the gold button; the bar keeps the rest of its own style.
    fill.Get<engine::Panel>().style.gradient = engine::Theme::Get().ButtonNamed("gold").panel.style.gradient;
    button.activeButtonImage = fill;
    const Widget caption = face.AddGroup().Fill().Row(10, engine::Align::Center).Padding({30, 0, 22, 0});
    caption.AddText(Tr("Hud.NextRoom"), "button").OneLine();
    caption.AddIcon("arrow_right", 32);

    // Beside the button, since the journal's is above it.
    const Widget note = hud.AddPanel("bubble").Column(0).Padding(28, 12).Hidden();
    // The note ends 30 + 270 + 14 = 314 from the right of the screen, which leaves a gap of 14 to
    // the button.
    button.info = note.At(Anchor::BottomRight, -(kHudMargin + kWidth + 14), kHudMargin - 12).Add<RisingNote>();
    note.AddText(Tr("Hud.Goal"), "muted").MaxWidth(300).Centered();
    button.infoCount = note.AddText("", "number");
    return button;
}

} // namespace game
