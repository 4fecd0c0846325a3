#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// A window of help over the room, which Escape and its exit button close.
class HelpWindow : public engine::Component {
public:
    Ref<engine::Button> exitButton;

    void Show() { SetOpen(true); }
    void Hide() { SetOpen(false); }
    void ToggleWindow() { SetOpen(!entity().IsActiveSelf()); }

private:
    virtual bool OpensAtStart() { return false; }
    virtual void OnToggled([[maybe_unused]] bool open) {}

    void OnStart() final;
    void SetOpen(bool open);
};

} // namespace game
