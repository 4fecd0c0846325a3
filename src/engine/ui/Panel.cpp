#include "engine/ui/Panel.h"

#include "engine/ui/PaintList.h"

#include <algorithm>

namespace engine {
namespace {

using Contour = PaintList::Contour;

constexpr Color kLipShade{0.84F, 0.80F, 0.76F};

/// Only a band round the edge: the panel hides the rest.
void PaintShadow(PaintList& list, const PanelStyle& style, const Area& area, float alpha)
{
    const Vec2 drop{0, style.shadowDrop};
    const Contour core{
        {area.min - drop, area.max - drop}, style.radius, style.shadowColor.WithAlpha(style.shadowColor.a * alpha)};
    const float blur = style.shadowBlur;
    const Contour bands[] = {core.Grown(-std::max(blur / 2, style.shadowDrop + 1)), core.Grown(blur * 0.4F, 0.25F),
                             core.Grown(blur, 0)};
    list.Rings(bands);
}

void PaintBorder(PaintList& list, const PanelStyle& style, const Area& area, float alpha)
{
    const Contour edge{area, style.radius, style.borderColor.WithAlpha(style.borderColor.a * alpha)};
    const float pixel = 1 / list.brush.toScreen.Scale();
    const float width = std::max(style.borderWidth, pixel);
    const Contour bands[] = {edge.Grown(-width - pixel / 2, 0), edge.Grown(-width + pixel / 2), edge.Grown(-pixel / 2),
                             edge.Grown(pixel / 2, 0)};
    list.Rings(bands);
}

} // namespace

void Panel::Paint(PaintList& list, Vec2 size)
{
    const float shown = size.x * Clamp01(fill);
    Area area{Vec2(0), size};
    if (area.IsEmpty() || shown <= 0)
        return;
    // A bar is the whole shape cut off on the right, so that its first sliver is already as tall as the bar, with the
    // rounded end of a bar rather than a dot. The cut is square to the screen; the shadow's reach stays in on the left.
    const Area before = list.brush.clip;
    if (shown < size.x) {
        const float reach = style.shadowBlur + style.shadowDrop + size.y;
        const Area kept{-Vec2(reach), {shown, size.y + reach}};
        list.brush.clip = before.Within(list.brush.toScreen.Apply(kept));
    }
    if (style.radius == 0 && std::min(size.x, size.y) * list.brush.toScreen.Scale() > 4) {
        // Square panels meet the screen's edge and each other without a seam.
        area = {area.min + list.SnapOffset(area.min), area.max + list.SnapOffset(area.max)};
    }

    // The shadow and the lip lie under the face, so they fade ahead of it rather than show through.
    const float underAlpha = list.brush.tint.a * list.brush.tint.a;
    if (style.shadowColor.a > 0)
        PaintShadow(list, style, area, color.a * underAlpha);
    Area face = area;
    if (style.lip > 0) {
        list.Fill({area, style.radius, color * style.gradient * kLipShade.WithAlpha(underAlpha)});
        face.min.y += style.lip;
    }
    list.Fill({face, style.radius, color, color * style.gradient});
    if (style.borderWidth > 0)
        PaintBorder(list, style, area, color.a);
    list.brush.clip = before;
}

} // namespace engine
