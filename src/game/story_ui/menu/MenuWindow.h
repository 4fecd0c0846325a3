#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class MainMenuUI;

/// What the main menu's windows share: each opens on its event of the menu, keeps the menu busy while it is open, and
/// closes on Escape or its exit button.
class MenuWindow : public engine::Component {
public:
    Ref<engine::Button> exitButton;

    void Show();
    /// Does nothing to a closed window.
    void Hide();

protected:
    enum class GamepadBack { Ignored, Closes };

    MenuWindow(Event<> MainMenuUI::*opener, GamepadBack back) : opener(opener), back(back) {}

private:
    /// The window's own part of its start, while it is still active.
    virtual void Bind() {}
    /// Just before it becomes active.
    virtual void OnOpening() {}

    void OnStart() final;
    void OnEnable() final;
    void OnDisable() final;

    Event<> MainMenuUI::*opener;
    GamepadBack back;
    PlayerInputActions playerInputActions;
};

} // namespace game
