/*
 * Adds one hidden row for each level of sunlight and of humidity to a group, and gives them to
 * NeedsDisplay, so that showing a plant's needs takes no more than revealing the matching rows.
 */
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/NeedsDisplay.h"
#include "game/room/plants/NeedLooks.h"
#include "game/scenes/collection/CollectionInterface.h"

namespace game {

namespace {

using namespace engine;

template <typename Need>
Widget AddNeed(Widget group, float width, Need level)
{
    const Widget need = group.AddRow(8).Size(width, 40).Hidden();
    need.AddPicture(IconOf(level), 36, 36);
    need.AddText(Tr(KeyOf(level)), "small").Grow().Aligned(TextAlign::Left).OneLine();
    return need;
}

} // namespace

NeedsDisplay& AddNeeds(Widget group, float width)
{
    auto& needs = group.Add<NeedsDisplay>();
    // Both lists run from low to high, so the place in the list stands for the level.
    needs.sunlight = {AddNeed(group, width, Sunlight::Low), AddNeed(group, width, Sunlight::Middle),
                      AddNeed(group, width, Sunlight::High)};
    needs.humidity = {AddNeed(group, width, Humidity::Low), AddNeed(group, width, Humidity::Middle),
                      AddNeed(group, width, Humidity::High)};
    return needs;
}

} // namespace game
