#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Outlines the add-on card that was clicked, one card at a time.
class DlcChapterOutlineControl final : public engine::Component {
public:
    /// May be empty.
    Ref<Entity> outline;
    Ref<engine::Button> button;

    void OnClick();
    void Select() const { ShowOutline(true); }
    void Deselect() const { ShowOutline(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOutline(bool shown) const;

    static inline Ref<DlcChapterOutlineControl> selectedCard;
};

} // namespace game
