/*
 * Builds the score card: a medal, the score next to its maximum, and a track with three bars laid
 * over each other. NewScoreUI gets the references, and BuildFlights later takes the medal and the
 * coin icon from here as targets.
 */
#include "engine/scene/Opacity.h"
#include "engine/ui/Attractor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/scenes/interface/HudParts.h"

namespace game {

using engine::Anchor;
using engine::Widget;

NewScoreUI& BuildScoreBar(Widget row)
{
    const Widget card = row.AddCard().Named("ScoreBar").Size(420, 100).Alpha(1);
    auto& bar = card.Add<NewScoreUI>();
    bar.group = card;
    bar.scaleTransform = card;

    const Widget medal = card.AddPanel("track").Tint("mint").Size(72, 72).At(Anchor::Left, 14);
    // BuildFlights searches the card for an attractor, so this should stay the only one on it.
    medal.AddIcon("leaf", 50).Add<engine::Attractor>();

    const Widget numbers = card.AddRow(6, engine::Align::Start, engine::Align::End).At(Anchor::TopLeft, 102, -8);
    bar.scoreText = numbers.AddText("0", "number").FontSize(40);
    bar.maxScoreText = numbers.AddColumn().Padding({0, 0, 0, 4}).AddText("", "muted").FontSize(26);

    const Widget track = card.AddPanel("track").Size(296, 20).At(Anchor::BottomLeft, 102, 18);
    bar.progressTemporaryAdd = track.AddPanel("bar").Fill().Tint("gold").Hidden();
    bar.progressTemporarySubtract = track.AddPanel("bar").Fill().Tint("berry").Hidden();
    // Added after the two temporary bars so that it covers them, and only what reaches past it
    // shows.
    bar.progressPermanentImage = track.AddPanel("bar").Fill();
    // Reaches 8 past the track, to 102 + 296 + 8 = 406 of the card's 420.
    bar.coinInfo = track.AddIcon("coin", 42).At(Anchor::Right, 8);
    return bar;
}

} // namespace game
