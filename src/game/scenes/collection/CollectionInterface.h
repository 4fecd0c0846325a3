#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

namespace game {

class BuySkinWindowUI;
class ChooseNextPlantWindowUI;
class JournalButtonUI;
class JournalUI;
class NeedsDisplay;

// The windows of the plant collection.

ChooseNextPlantWindowUI& BuildChoiceWindow(engine::Widget canvas);
/// The hidden template of the choice window's cards.
Entity& BuildPlantCard(engine::Widget row);
JournalUI& BuildJournal(engine::Widget canvas);
JournalButtonUI& BuildJournalButton(engine::Widget hud, JournalUI& journal);
BuySkinWindowUI& BuildBuySkinWindow(engine::Widget canvas);

/// Fills a row or a column with the two needs of a plant, each an icon and a few words.
NeedsDisplay& AddNeeds(engine::Widget group, float width);

} // namespace game
