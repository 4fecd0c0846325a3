/*
 * Works out where on a wall a pot may hang and which way it turns. PotRotation makes an angle of
 * the wall's orientation, IntoRoom makes an axis of that angle, and HangingPoint uses the axis to
 * put the foot in front of the face. Holding goes the other way: it looks for a nearby wall whose
 * hanging point for a given foot lies within the slack of that foot.
 */
#include "game/room/floors/WallForPlants.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"

namespace game {

namespace {

constexpr float kHeadroom = 1;
constexpr float kEndMargin = 0.8F;
constexpr float kHoldSlack = 0.3F;

} // namespace

const WallForPlants* WallForPlants::Holding(Vec3 foot)
{
    for (const auto* face :
         engine::Physics::Get().Overlap(engine::Solid::Sphere(foot, kPotDepth + kHoldSlack), Layers::kWall))
        if (const auto* wall = face->entity().Find<WallForPlants>();
            wall && glm::distance(wall->HangingPoint(foot), foot) < kHoldSlack)
            return wall;
    return nullptr;
}

bool WallForPlants::Faces(const engine::Ray& ray) const
{
    return glm::dot(ray.direction, IntoRoom()) < 0;
}

Vec3 WallForPlants::HangingPoint(Vec3 near) const
{
    const engine::Bounds box = entity().Get<engine::Collider>().WorldBounds();
    const Vec3 across = glm::abs(IntoRoom());
    // On a wall too short for both margins the limits meet in the middle: at a length of 1.2, both
    // land on the centre.
    const Vec3 low = glm::min(box.min + Vec3(kEndMargin, 0, kEndMargin), box.Center());
    const Vec3 high = glm::max(box.max - Vec3(kEndMargin, kHeadroom, kEndMargin), low);
    const Vec3 beforeFace = box.Center() + IntoRoom() * (box.Extents() + kPotDepth);
    // `across` is 1 on the axis through the wall and 0 on the others, so that axis is taken from
    // the face and the rest from the clamped point.
    return glm::clamp(near, low, high) * (Vec3(1) - across) + beforeFace * across;
}

Quat WallForPlants::PotRotation() const
{
    // West gives -90 degrees, north 0, east 90 and south 180.
    return engine::AngleAxis(90.0F * float(static_cast<int>(wallOrientation) - 1), engine::kUp);
}

Vec3 WallForPlants::IntoRoom() const
{
    // Rounding strips the float residue of the rotation, because HangingPoint uses the components
    // as exact masks.
    return glm::round(PotRotation() * -engine::kForward);
}

} // namespace game
