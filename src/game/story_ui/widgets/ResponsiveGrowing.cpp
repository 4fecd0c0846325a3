/*
 * Sets the height on each update: with a limit of 100, content of 80 gives 80 and content of 130
 * gives 100.
 */
#include "game/story_ui/widgets/ResponsiveGrowing.h"

#include "engine/ui/Rect.h"

#include <algorithm>

namespace game {

void ResponsiveGrowing::OnUpdate()
{
    entity().Get<engine::Rect>().size.y = std::min(treshold, content->Size().y);
}

} // namespace game
