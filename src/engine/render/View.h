#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

/// A lens at a pose, and the size of its picture. Points on the picture are pixels from the bottom left.
struct View {
    static constexpr float kNearPlane = 0.5F;
    static constexpr float kFarPlane = 1000;

    Vec3 position;
    Quat rotation;
    float fieldOfView = 20; ///< Vertical.
    Int2 size{1};

    /// World space to clip space.
    Mat4 Matrix() const;
    /// How many pixels one unit covers at a depth of one unit.
    float FocalLength() const;
    /// The pixel in x and y; in z the depth along the forward axis, which is negative behind the lens.
    Vec3 ToScreen(Vec3 worldPoint) const;
    /// The inverse of ToScreen.
    Vec3 ToWorld(Vec3 screenPoint) const;
    /// Starts on the near plane.
    Ray RayThrough(Vec2 pixel) const;

    friend bool operator==(const View&, const View&) = default;
};

} // namespace engine
