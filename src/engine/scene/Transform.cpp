/*
 * Keeps a local pose and caches the world matrix, which is rebuilt on demand up the chain of
 * frames. Changes go through Invalidate, which reports only the first one after a read.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <utility>

namespace engine {

void Transform::SetLocalPosition(Vec3 position)
{
    // The exchange stores the new value and hands back the old, so setting an equal value
    // invalidates nothing.
    if (std::exchange(localPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (std::exchange(localRotation, rotation) != rotation)
        Invalidate();
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(localScale, scale) != scale)
        Invalidate();
}

Quat Transform::Rotation() const
{
    Matrix(); // A read of any part of the pose re-arms OnInvalidated.
    return frame ? frame->Rotation() * localRotation : localRotation;
}

Vec3 Transform::Scale() const
{
    Matrix();
    return frame ? frame->Scale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(frame ? frame->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // World is the frame's rotation times the local one, so the frame's conjugate takes it off
    // again; this holds for unit quaternions.
    SetLocalRotation(frame ? glm::conjugate(frame->Rotation()) * rotation : rotation);
}

const Mat4& Transform::Matrix() const
{
    if (stale) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        // Reading the frame's matrix clears its stale flag too, so the ancestors' notifications
        // are re-armed with this one's.
        matrix = frame ? frame->Matrix() * local : local;
        stale = false;
    }
    return matrix;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const
{
    // Scaled to nothing, as at the start of a pop, every local point is the same world point.
    if (glm::determinant(glm::mat3(Matrix())) == 0)
        return Vec3(0);
    return TransformPoint(glm::affineInverse(Matrix()), worldPoint);
}

void Transform::AttachTo(const Transform* newFrame)
{
    frame = newFrame;
    Invalidate();
}

void Transform::Invalidate()
{
    if (!std::exchange(stale, true))
        OnInvalidated();
}

} // namespace engine
