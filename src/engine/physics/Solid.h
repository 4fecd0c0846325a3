#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"

#include <optional>

namespace engine {

/// Where a ray or a swept solid first touches another.
struct Touch {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// A box or a sphere in world space, and the exact tests between two of them.
struct Solid {
    static Solid Box(Vec3 center, Vec3 halfExtents, Quat rotation = {}) { return {center, halfExtents, rotation, 0}; }
    /// The box that fills the bounds.
    static Solid Box(const Bounds& bounds) { return Box(bounds.Center(), bounds.Extents()); }
    static Solid Sphere(Vec3 center, float radius) { return {center, Vec3(0), Quat(), radius}; }

    Vec3 center;
    Vec3 halfExtents; ///< Zero for a sphere.
    Quat rotation;
    float radius = 0; ///< Zero for a box.

    friend bool operator==(const Solid&, const Solid&) = default;

    Bounds GetBounds() const;
    bool Overlaps(const Solid& other) const;
    /// A ray that starts inside misses. On a box the point lies exactly on the face.
    std::optional<Touch> Intersect(const Ray& ray, float maxDistance) const;
    /// Moves this solid along a unit direction. An obstacle that it overlaps from the start is missed.
    std::optional<Touch> Sweep(Vec3 direction, float maxDistance, const Solid& obstacle) const;
};

} // namespace engine
