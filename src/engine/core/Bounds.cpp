/*
 * Grows, tests and moves axis-aligned boxes one axis at a time; boxes that only touch count as
 * intersecting.
 */
#include "engine/core/Bounds.h"

namespace engine {

void Bounds::Enclose(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    if (IsEmpty())
        return {};
    // With absolute columns the extents add up instead of cancelling, whichever way the matrix
    // turns them.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Extents());
}

} // namespace engine
