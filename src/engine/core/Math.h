#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <numbers>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The rotation that turns about z, then x, then y. A positive yaw turns clockwise seen from above.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, with every angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest rotation that turns the direction `from` into the direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
/// The rotation whose forward axis is `forward` and whose up axis leans toward `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

/// The angle brought into [0, 360).
float WrapDegrees(float degrees);
/// The shortest signed turn from one angle to another, in [-180, 180).
float DeltaAngle(float from, float to);
/// The turn from `from` to `to` in [-180, 180], positive anticlockwise; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);
/// The z of the cross product of two vectors of the xy plane: positive when `b` lies anticlockwise of `a`, and twice
/// the area of the triangle that they span.
inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Unit length, or zero for a vector too short to have a direction.
Vec2 NormalizedOrZero(Vec2 vector);
Vec3 NormalizedOrZero(Vec3 vector);

/// One critically damped step toward `target` that never passes it. `velocity` is the caller's to keep between steps.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace engine
