/*
 * Asks the label on its own entity for a link at the clicked point; a click beside the links does
 * nothing.
 */
#include "game/story_ui/widgets/OpenHyperlinks.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"

namespace game {

void OpenHyperlinks::OnPointerClick(const engine::PointerEvent& event)
{
    if (const auto link = entity().Get<engine::Label>().LinkAt(event.position))
        engine::Platform::Get().OpenLink(*link);
}

} // namespace game
