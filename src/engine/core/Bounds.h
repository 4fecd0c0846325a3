#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace engine {

/// An axis-aligned box. It starts empty and grows with Enclose.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
    /// Half the size.
    Vec3 Extents() const { return Size() * 0.5F; }

    void Enclose(Vec3 point) { Enclose(Bounds{point, point}); }
    void Enclose(const Bounds& other);
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const;
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace engine
