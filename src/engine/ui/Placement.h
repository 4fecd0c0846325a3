#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 center, Vec2 half) { return {center - half, center + half}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    /// How much of the plane it covers: nothing when it is empty.
    float Extent() const { return IsEmpty() ? 0 : Size().x * Size().y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }

    friend bool operator==(const Area&, const Area&) = default;
};

/// A move, turn and scale in the plane.
struct Placement {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Placement Moved(Vec2 offset) { return {.origin = offset}; }
    /// Scales, then turns anticlockwise, then moves.
    static Placement Posed(Vec2 position, float radians, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright rectangle round the placed one.
    Area Apply(const Area& area) const;
    /// The inverse of Apply; zero when the placement is flat.
    Vec2 Undo(Vec2 point) const;
    /// Scaled to nothing along some direction.
    bool IsFlat() const;
    /// The larger of its two scales.
    float Scale() const { return glm::max(glm::length(xAxis), glm::length(yAxis)); }

    /// `inner` first, then this.
    Placement operator*(const Placement& inner) const;
};

} // namespace engine
