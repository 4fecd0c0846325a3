/*
 * Implements the rotation, angle and smoothing helpers on top of glm. Degrees are turned into
 * radians only at the calls that need them, and angles leave ToEuler and DeltaAngle by way of
 * WrapDegrees. Directions pass through NormalizedOrZero, so a vector too short to have one becomes
 * exactly zero, which the callers can test for.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5F;

template <typename Vector>
Vector Direction(Vector vector)
{
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

} // namespace

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), NormalizedOrZero(axis));
}

Quat FromEuler(Vec3 degrees)
{
    // The rightmost factor acts first, so the order of the product is what makes z turn before x
    // and x before y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The columns are the turned right, up and forward axes; this is the length of the forward
    // axis's level part.
    const double level = std::hypot(axes[2].x, axes[2].z);
    // Looking straight up or down, yaw and roll are the same turn: all of it is given to the yaw.
    const bool vertical = level < kShortestDirection;
    // level is never negative, so the pitch stays within -90 to 90 before wrapping; -30 comes out
    // as 330.
    const double pitch = std::atan2(-axes[2].y, level);
    const double yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    const Vec3 degrees(glm::degrees(glm::dvec3(pitch, yaw, roll)));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = NormalizedOrZero(from);
    to = NormalizedOrZero(to);
    return from == Vec3(0) || to == Vec3(0) ? Quat() : Quat(from, to);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = NormalizedOrZero(forward);
    const Vec3 x = NormalizedOrZero(glm::cross(up, z));
    // x is zero when forward is parallel to up or has no length; up then cannot settle the roll,
    // so the shortest turn is used.
    return x == Vec3(0) ? FromToRotation(kForward, z) : glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return matrix * Vec4(point, 1);
}

float WrapDegrees(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0F) + (degrees < 0 ? 360.0F : 0.0F);
    // Catches sums that reach 360: -360 leaves a remainder of 0, gains 360 and must become 0.
    return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10: -340 + 180 = -160 wraps to 200, and 200 - 180 gives a turn of 20.
    return WrapDegrees(to - from + 180) - 180;
}

float SignedAngle(Vec2 from, Vec2 to)
{
    if (glm::length(from) * glm::length(to) < 1e-15F)
        return 0;
    return glm::degrees(std::atan2(Cross(from, to), glm::dot(from, to)));
}

Vec2 NormalizedOrZero(Vec2 vector)
{
    return Direction(vector);
}

Vec3 NormalizedOrZero(Vec3 vector)
{
    return Direction(vector);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float x = omega * deltaTime;
    // A close fit to exp(-x), which keeps the step stable however long the frame.
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const Vec3 offset = current - target;
    const Vec3 travel = (velocity + omega * offset) * deltaTime;
    const Vec3 remaining = (offset + travel) * decay;
    // A negative dot product means the step has crossed to the far side of the target, so it stops
    // there at rest.
    if (glm::dot(offset, remaining) < 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - omega * travel) * decay;
    return target + remaining;
}

} // namespace engine
