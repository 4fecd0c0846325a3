/*
 * Fills the start scene with a single window of three buttons and hands these to StartMenuUI.
 */
#include "game/scenes/interface/StartMenu.h"

#include "engine/ui/Button.h"
#include "game/foundation/startup/StartMenuUI.h"
#include "game/foundation/translation/LocalizedLabel.h"

namespace game {

void BuildStartMenu(Entity& root)
{
    const engine::ModalWindow window =
        engine::Widget::ScreenCanvas(root, "StartMenu").AddWindow("Window", Tr("Act.12"), 560);
    // This window is the whole scene, so there is nothing to go back to by closing it.
    window.close.Hidden();
    auto& menu = window.root.Add<StartMenuUI>();
    menu.ResumeButton = window.body.AddButton(Tr("StartMenu.Resume"));
    menu.NewGameButton = window.body.AddButton(Tr("StartMenu.NewGame"), "secondary");
    menu.QuitButton = window.body.AddButton(Tr("StartMenu.Quit"), "secondary");
}

} // namespace game
