#pragma once

#include "engine/core/Color.h"
#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Label;
class Panel;
} // namespace engine

namespace game {

/// Colours a menu button while the pointer or the menu's navigation is on it.
class HoverColorUI final : public engine::Component, public engine::IPointerListener {
public:
    static constexpr engine::Color kInactiveColor{0.7F, 0.69F, 0.67F};

    Ref<engine::Panel> button;
    Ref<engine::Label> label;
    engine::Color wantedColor;
    engine::Color wantedTextColor;
    /// An inactive button is grey and stays so.
    bool active = true;
    /// The pointer has come onto the button.
    Event<> OnPoint;

    /// Call it once `active` is settled, before any hover.
    void StartHover();
    void ChangeColorWhenHover() const;
    void ChangeColorWhenLeaves() const;

    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override { ChangeColorWhenLeaves(); }

private:
    void OnDisable() override { ChangeColorWhenLeaves(); }
    void Paint(engine::Color color, engine::Color textColor) const;

    bool started = false;
    engine::Color originalColor;
    engine::Color originalTextColor;
};

} // namespace game
