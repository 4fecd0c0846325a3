#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A pose relative to a parent's. Names without "Local" are in world space, which is worked out when asked for.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The scales of the chain multiplied; exact as long as no scaled parent has a turned child.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Local space to world space.
    const Mat4& Matrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

protected:
    virtual ~Transform() = default;

    /// Keeps the local pose.
    void AttachTo(const Transform* newFrame);
    /// Marks the world pose as out of date.
    void Invalidate();

private:
    /// Called when the world pose goes out of date, and not again until it has been read.
    virtual void OnInvalidated() = 0;

    const Transform* frame = nullptr;
    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 matrix{1};
    mutable bool stale = true;
};

} // namespace engine
