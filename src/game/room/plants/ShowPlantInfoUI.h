#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
}

namespace game {

/// A button, and a key, that show and hide every plant's widget while nothing is carried.
class ShowPlantInfoUI final : public engine::Component {
public:
    Ref<engine::Button> button;

    /// At every toggle.
    Event<> OnFirstShowUIButtonClick;

    void ShowPlantInfo();

private:
    void OnStart() override;

    bool plantInfoShowing = false;
};

} // namespace game
