#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Opens one creative room directly, once its level has been finished.
class MainMenuUI_CreativeModeButton final : public engine::Component {
public:
    int levelNumber = 0;
    Ref<engine::Button> button;
    Ref<Entity> lockImage;

    void ClickButton() const;

private:
    void OnStart() override;
};

} // namespace game
