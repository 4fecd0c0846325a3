/*
 * Builds the pill with the coin icon and the count, on a canvas order that the caller chooses.
 */
#include "engine/ui/Attractor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/progression/score/CoinCounterUI.h"
#include "game/scenes/interface/HudParts.h"

namespace game {

CoinCounterUI& BuildCoinCounter(engine::Widget row, int canvasOrder)
{
    const engine::Widget pill = row.AddCard("pill").Named("Coins").Height(72).Row(10).Padding({12, 0, 28, 0});
    pill.Add<engine::Canvas>(canvasOrder);
    // BuildFlights finds this attractor by searching below the counter, so it has to stay inside
    // the pill.
    pill.AddIcon("coin", 52).Add<engine::Attractor>();
    auto& counter = pill.Add<CoinCounterUI>();
    counter.coinText = pill.AddText("0", "number").MinSize(36, 0).Centered();
    return counter;
}

} // namespace game
