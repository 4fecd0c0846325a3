#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

#include <functional>

namespace engine {
class Button;
} // namespace engine

namespace game {

class LocalizedLabel;

/// Asks before a creative room is cleared or reset, in the words of whichever was asked for last, and Yes carries
/// that out.
class ConfirmationWindowUI final : public engine::Component {
public:
    Ref<engine::Button> yesButton;
    Ref<engine::Button> noButton;
    Ref<LocalizedLabel> question;

    void ShowClearItemsWindow() { Show(true); }
    void ShowRestartItemWindow() { Show(false); }
    void YesButtonAction() const;
    void Hide() const { entity().SetActive(false); }

private:
    void OnStart() override;
    void OnEnable() override { playerInputActions.MainMenu.Enable(); }
    void OnDisable() override { playerInputActions.MainMenu.Disable(); }
    void Show(bool clear);

    PlayerInputActions playerInputActions;
    bool clearButton = false;
};

} // namespace game
