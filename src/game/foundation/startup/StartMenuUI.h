/*
 * Joins the menu's buttons to events of its own, so that a listener such as MenuState need not
 * know the buttons.
 */
#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
}

namespace game {

/// The three buttons of MenuState's scene.
class StartMenuUI final : public engine::Component {
public:
    static inline Ref<StartMenuUI> Instance;

    // All three buttons must be set before OnCreate runs, since it dereferences them.
    Ref<engine::Button> ResumeButton;
    Ref<engine::Button> NewGameButton;
    Ref<engine::Button> QuitButton;

    Event<> OnResumeButton;
    Event<> OnNewGAmeButton;
    Event<> OnQuitButton;

private:
    void OnCreate() override;
};

} // namespace game
