#pragma once

#include "game/scenes/interface/BuildInterface.h"

// The pieces that BuildInterface puts together, one small file to each.
namespace game {

class CoinCounterUI;

/// Between the interface and the edge of the screen.
inline constexpr float kHudMargin = 30;

/// Particles that fly out from behind a button; add them before its face.
engine::Widget AddBurst(engine::Widget button, const char* icon);

NewScoreUI& BuildScoreBar(engine::Widget row);
CoinCounterUI& BuildCoinCounter(engine::Widget row, int canvasOrder);
/// The points and coins that fly across the screen.
void BuildFlights(engine::Widget canvas, NewScoreUI& scoreBar, CoinCounterUI& coinCounter);
NewPlantButtonUI& BuildNewPlantButton(engine::Widget hud);
BuildingButtonsUI& BuildPlantPanel(engine::Widget hud, NewPlantButtonUI& newPlantButton);
NextLevelButtonUI& BuildNextLevelButton(engine::Widget hud);
NextLevelWindowUI& BuildSummaryWindow(engine::Widget canvas, NextLevelButtonUI& nextLevelButton);

} // namespace game
