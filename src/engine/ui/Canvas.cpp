/*
 * Lists canvases with the interface while they are enabled, and derives the scale of reference
 * units from the window.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"

namespace engine {

float Canvas::PixelsPerUnit()
{
    const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
    // A window of 2560 by 1080 gives ratios of 1.33 and 1; the smaller keeps the full height
    // visible.
    return glm::min(ratio.x, ratio.y);
}

void Canvas::OnEnable()
{
    Interface::Get().canvases.emplace_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Interface::Get().canvases, Ref<Canvas>(this));
}

} // namespace engine
