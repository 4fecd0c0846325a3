/*
 * Builds, combines, applies and inverts placements held as two axes and an origin.
 */
#include "engine/ui/Placement.h"

#include <cmath>

namespace engine {

Placement Placement::Posed(Vec2 position, float radians, Vec2 scale)
{
    const Vec2 right{std::cos(radians), std::sin(radians)};
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Area Placement::Apply(const Area& area) const
{
    // Half the extent along each axis: a 2 by 2 square turned by 45 degrees reaches 1.41 each way.
    const Vec2 reach = (glm::abs(xAxis) * area.Size().x + glm::abs(yAxis) * area.Size().y) * 0.5F;
    return Area::Around(Apply(area.Center()), reach);
}

Vec2 Placement::Undo(Vec2 point) const
{
    if (IsFlat())
        return Vec2(0);
    // Cramer's rule divides by the determinant, hence the flat check first.
    return Vec2(Cross(point - origin, yAxis), Cross(xAxis, point - origin)) / Cross(xAxis, yAxis);
}

bool Placement::IsFlat() const
{
    return std::abs(Cross(xAxis, yAxis)) < 1e-8F;
}

Placement Placement::operator*(const Placement& inner) const
{
    // The inner axes are only turned and scaled; its origin is moved too.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

} // namespace engine
