/*
 * Converts between world space, clip space and pixels for one lens; ToScreen and ToWorld both
 * scale by FocalLength.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

Mat4 View::Matrix() const
{
    const float aspect = float(size.x) / float(size.y);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, kNearPlane, kFarPlane) *
           glm::affineInverse(Compose(position, rotation));
}

float View::FocalLength() const
{
    // A picture 1080 pixels high with a field of 90 degrees gives 540 / tan(45°) = 540.
    return float(size.y) / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 View::ToScreen(Vec3 worldPoint) const
{
    const Vec3 local = glm::conjugate(rotation) * (worldPoint - position);
    // A point at depth zero has no projection; it gets the picture's centre instead of a division
    // by zero.
    const Vec2 offset = local.z == 0 ? Vec2(0) : Vec2(local) * FocalLength() / local.z;
    return {Vec2(size) / 2.0F + offset, local.z};
}

Vec3 View::ToWorld(Vec3 screenPoint) const
{
    const Vec2 slope = (Vec2(screenPoint) - Vec2(size) / 2.0F) / FocalLength();
    return position + rotation * (Vec3(slope, 1) * screenPoint.z);
}

Ray View::RayThrough(Vec2 pixel) const
{
    // A view at the origin gives the step from the lens itself, with no position to subtract
    // again.
    const Vec3 step = View{{}, rotation, fieldOfView, size}.ToWorld({pixel, kNearPlane});
    return {position + step, glm::normalize(step)};
}

} // namespace engine
