/*
 * Publishes the menu as Instance and passes each button's click on as an event of the menu's own.
 */
#include "game/foundation/startup/StartMenuUI.h"

#include "engine/ui/Button.h"

namespace game {

void StartMenuUI::OnCreate()
{
    Instance = this;
    ResumeButton->OnClick.Subscribe(this, [this] { OnResumeButton.Raise(); });
    NewGameButton->OnClick.Subscribe(this, [this] { OnNewGAmeButton.Raise(); });
    QuitButton->OnClick.Subscribe(this, [this] { OnQuitButton.Raise(); });
}

} // namespace game
