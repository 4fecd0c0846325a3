#pragma once

#include "engine/input/IPointerListener.h"
#include "game/story_ui/menu/MenuWindow.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

/// The credits roll by themselves, and faster while the pointer is held down on them.
class CreditsWindowUI final : public MenuWindow, public engine::IPointerListener {
public:
    CreditsWindowUI();

    Ref<engine::ScrollView> scrollbar;
    bool isAutoScroll = true;

    void OnPointerDown(const engine::PointerEvent&) override { pointerDown = true; }
    void OnPointerUp(const engine::PointerEvent&) override { pointerDown = false; }

private:
    void OnOpening() override;
    void OnUpdate() override;

    bool pointerDown = false;
};

} // namespace game
