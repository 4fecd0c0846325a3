/*
 * Answers whether the creative mode help opens by itself, and clears the saved first-launch flag
 * in the same call, so that a second call gives false.
 */
#include "game/story_ui/tutorial/TutorialCreativeModeUI.h"

#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"

#include <utility>

namespace game {

bool TutorialCreativeModeUI::OpensAtStart()
{
    return std::exchange(CurrentProgress().IsFirstLaunchCreativeMode, false);
}

} // namespace game
