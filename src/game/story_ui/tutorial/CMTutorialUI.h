#pragma once

#include "game/story_ui/tutorial/HelpWindow.h"

namespace game {

/// The help panel of a creative room that opens only on request.
class CMTutorialUI final : public HelpWindow {};

} // namespace game
