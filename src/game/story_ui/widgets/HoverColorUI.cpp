/*
 * Swaps the button's colours on hover and restores them on leaving or disabling. StartHover stores
 * the originals that Paint later puts back, so it must run before the first hover.
 */
#include "game/story_ui/widgets/HoverColorUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

void HoverColorUI::StartHover()
{
    if (!active) {
        label->color = kInactiveColor;
        return;
    }
    originalColor = button->color;
    originalTextColor = label->color;
    started = true;
}

void HoverColorUI::ChangeColorWhenHover() const
{
    Paint(wantedColor, wantedTextColor);
}

void HoverColorUI::ChangeColorWhenLeaves() const
{
    Paint(originalColor, originalTextColor);
}

void HoverColorUI::OnPointerEnter(const engine::PointerEvent&)
{
    ChangeColorWhenHover();
    OnPoint.Raise();
}

void HoverColorUI::Paint(engine::Color color, engine::Color textColor) const
{
    // OnDisable may come before StartHover; without `started` it would paint originals that were
    // not yet read.
    if (!active || !started)
        return;
    button->color = color;
    label->color = textColor;
}

} // namespace game
