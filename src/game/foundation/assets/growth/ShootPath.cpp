/*
 * Lays out a shoot's middle line as a chain of joints, one more than its segments, and reads
 * places between them. The constructor walks on from the start, each step building on the one
 * before, and Coil then winds the finished chain. The walk draws two random numbers for each
 * segment, even without wander, so the number of segments affects whatever grows next from the
 * same source.
 */
#include "game/foundation/assets/growth/ShootPath.h"

#include <cmath>

namespace game {
namespace {

using engine::AngleAxis;
using engine::Vec3;

/// Below the soil: trailing shoots spread out here, so that they never sink through what the pot stands on.
constexpr float kLowestPoint = -0.42F;

/// Turns toward the ground by at most `degrees`, or toward the sky when that is negative.
engine::Quat Drooped(const Sprout& joint, float degrees)
{
    const Vec3 goal = degrees > 0 ? -engine::kUp : engine::kUp;
    const Vec3 axis = glm::cross(joint.Heading(), goal);
    const float left = glm::degrees(std::acos(glm::clamp(glm::dot(joint.Heading(), goal), -1.0F, 1.0F)));
    // Stops short of the goal: at 52 degrees a step, a level shoot turns down by 52, then by 30.4
    // of the 38 left.
    const float turn = std::min(std::abs(degrees), left * 0.8F);
    // A heading straight toward or away from the goal gives no axis to turn about.
    return glm::length(axis) < 0.01F ? joint.rotation : AngleAxis(turn, axis) * joint.rotation;
}

} // namespace

ShootPath::ShootPath(const Shoot& shoot, float length, const Sprout& start, engine::Random& random) : joints{start}
{
    const auto steps = static_cast<float>(shoot.segments);
    const float step = length * start.scale / steps;
    for (int i = 0; i < shoot.segments; ++i) {
        Sprout joint = joints.back();
        const Vec3 before = joint.Heading();
        const float pitch = shoot.bend / steps + shoot.wander * random.Range(-1.0F, 1.0F);
        const float yaw = shoot.wander * random.Range(-1.0F, 1.0F);
        joint.rotation = joint.rotation * engine::FromEuler({pitch, yaw, 0});
        if (std::hypot(joint.position.x, joint.position.z) >= shoot.rim)
            joint.rotation = Drooped(joint, shoot.droop / steps);
        joint.position += glm::normalize(before + joint.Heading()) * step;
        if (joint.position.y < kLowestPoint) {
            const Vec3 outward = engine::NormalizedOrZero(Vec3(joint.position.x, 0, joint.position.z));
            // A joint at -0.50 rises by 0.08 to -0.42 and moves outward as far.
            joint.position += (outward + engine::kUp) * (kLowestPoint - joint.position.y);
        }
        joints.push_back(joint);
    }
    if (shoot.coil.x > 0)
        Coil(shoot.coil);
}

void ShootPath::Coil(Vec3 coil)
{
    const std::size_t last = joints.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const float wound = engine::Clamp01((along - coil.z) / (1 - coil.z));
        // A coil that begins partway widens over the first fifth of its winding, so the shoot does
        // not jump sideways.
        const float radius = coil.x * (coil.z > 0 ? engine::Clamp01(wound * 5) : 1);
        const float angle = 2 * engine::kPi * coil.y * wound;
        joints[i].position = joints[i].ToPlant(Vec3(std::sin(angle), -std::cos(angle), 0) * radius);
    }
    // Needs the moved positions of both neighbours, hence a second loop; the end joints keep their
    // rotation.
    for (std::size_t i = 1; i < last; ++i) {
        const Vec3 tangent = joints[i + 1].position - joints[i - 1].position;
        joints[i].rotation = engine::FromToRotation(joints[i].Heading(), tangent) * joints[i].rotation;
    }
}

Sprout ShootPath::At(float along) const
{
    const float place = engine::Clamp01(along) * static_cast<float>(joints.size() - 1);
    // No segment begins at the last joint: with 5 joints, 1 gives joint 3 and a share of 1.
    const std::size_t i = std::min(static_cast<std::size_t>(place), joints.size() - 2);
    const float share = place - static_cast<float>(i);
    Sprout point = joints[i];
    point.position = glm::mix(point.position, joints[i + 1].position, share);
    point.rotation = glm::slerp(point.rotation, joints[i + 1].rotation, share);
    return point;
}

} // namespace game
