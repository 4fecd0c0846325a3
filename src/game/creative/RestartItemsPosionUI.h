#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class ConfirmationWindowUI;

/// Asks whether to put the room back as it came.
class RestartItemsPosionUI final : public engine::Component {
public:
    Ref<ConfirmationWindowUI> confirmationWindow;

private:
    void OnCreate() override;
};

} // namespace game
