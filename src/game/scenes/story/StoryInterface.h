#pragma once

#include "engine/ui/Widget.h"
#include "game/foundation/EngineNames.h"

namespace game {

class CutsceneUI;
class GameMenuUI;
class MainMenuUI;
class TaskScript;
class TutorialUI;

// The windows of the story, the tasks and the menu: one small file to each.

/// The button that opens the list goes into the row `buttons`.
void BuildToDoList(engine::Widget hud, engine::Widget buttons, TaskScript& tasks);
void BuildControlTips(engine::Widget hud, bool creative);
/// The help window goes on `windows`, and the button that opens it into the row `buttons`.
void BuildHelp(engine::Widget windows, engine::Widget buttons, GameMenuUI& gameMenu, bool creative);
TutorialUI& BuildTutorial(engine::Widget canvas);

void BuildDialogueBox(engine::Widget canvas);
void BuildDialoguePrompt(engine::Widget hud);
CutsceneUI& BuildOpeningStory(engine::Widget canvas);

MainMenuUI& BuildMainMenu(engine::Widget canvas);
void BuildNewsPanel(engine::Widget menu);
void BuildConfirmations(engine::Widget canvas);
void BuildSettingsWindow(engine::Widget canvas);
void BuildCreditsWindow(engine::Widget canvas);
void BuildChapterPicker(engine::Widget canvas);
void BuildAddOnWindow(engine::Widget canvas);
Entity& BuildEndOfGameWindow(engine::Widget canvas);

} // namespace game
