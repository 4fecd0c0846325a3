#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class ConfirmationWindowUI;

/// Asks whether to empty the room.
class ClearItemsButtonUI final : public engine::Component {
public:
    Ref<ConfirmationWindowUI> confirmationWindow;

private:
    void OnCreate() override;
};

} // namespace game
