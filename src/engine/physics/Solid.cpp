/*
 * Tests boxes and spheres against each other and against rays, with Bullet doing the geometry. The
 * radius decides the kind: above zero it is a sphere, otherwise a box. Rays at boxes are solved in
 * the box's own space, while rays at spheres become sweeps of a box without size. A sweep first
 * asks Overlaps, so that a pair already touching counts as a miss.
 */
#include "engine/physics/Solid.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine {

namespace {

/// A solid as Bullet knows it.
class BulletSolid {
public:
    explicit BulletSolid(const Solid& solid)
        : pose(ToBullet(solid.center, solid.rotation)),
          box(ToBullet(solid.halfExtents)),
          sphere(solid.radius),
          round(solid.radius > 0)
    {
        box.setMargin(0); // Sharp corners.
    }

    // The pointer leads into this object, which must outlive its use.
    const btConvexShape* Shape() const { return round ? static_cast<const btConvexShape*>(&sphere) : &box; }

    btTransform pose;

private:
    btBoxShape box;
    btSphereShape sphere;
    bool round;
};

std::optional<Touch> IntersectBox(const Solid& box, const Ray& ray, float maxDistance)
{
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 from = toLocal * (ray.origin - box.center);
    // The whole path as one vector, so a fraction of 1 means maxDistance.
    const Vec3 way = toLocal * ray.direction * maxDistance;
    if (Bounds::Around(Vec3(0), box.halfExtents).Contains(from))
        return std::nullopt;
    // Bullet reads this as the farthest fraction allowed and writes the hit's fraction back.
    btScalar fraction = 1;
    btVector3 faceNormal(0, 0, 0);
    if (!btRayAabb(ToBullet(from), ToBullet(from + way), ToBullet(-box.halfExtents), ToBullet(box.halfExtents),
                   fraction, faceNormal))
        return std::nullopt;
    // Bullet's normal is right in its axis only; the face that a ray enters always looks against the ray.
    const Vec3 axis = glm::abs(FromBullet(faceNormal));
    // A ray going down has a negative y, so the face it enters gets the normal +y.
    const Vec3 normal = -glm::sign(way) * axis;
    // The coordinate across the face is replaced by the half extent itself: on a box 2 high either
    // way, y becomes exactly 2 and not 1.9999. A falling body takes its resting height from this
    // point.
    const Vec3 point = (from + way * fraction) * (Vec3(1) - axis) + normal * box.halfExtents;
    return Touch{fraction * maxDistance, box.center + box.rotation * point, box.rotation * normal};
}

} // namespace

Bounds Solid::GetBounds() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Sums how far each turned axis reaches: half extents (2, 1, 1) turned 90 degrees about z
    // reach (1, 2, 1). For a sphere this is zero and the radius alone counts.
    const Vec3 reach =
        glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z;
    return Bounds::Around(center, reach + radius);
}

bool Solid::Overlaps(const Solid& other) const
{
    if (!GetBounds().Intersects(other.GetBounds()))
        return false;
    const BulletSolid a(*this);
    const BulletSolid b(other);
    // The solver measures between the cores, which for a sphere is its centre, and fails when they meet.
    btGjkEpaSolver2::sResults gap;
    // Adding the radii makes up for the cores: spheres of radius 1 and 2 overlap while their
    // centres are at most 3 apart. Two boxes add nothing, so they must touch.
    return !btGjkEpaSolver2::Distance(a.Shape(), a.pose, b.Shape(), b.pose, btVector3(1, 1, 1), gap) ||
           gap.distance <= radius + other.radius;
}

std::optional<Touch> Solid::Intersect(const Ray& ray, float maxDistance) const
{
    if (radius == 0)
        return IntersectBox(*this, ray, maxDistance);
    // Sweep's own overlap test makes a ray that starts inside the sphere miss.
    return Box(ray.origin, Vec3(0)).Sweep(ray.direction, maxDistance, *this);
}

std::optional<Touch> Solid::Sweep(Vec3 direction, float maxDistance, const Solid& obstacle) const
{
    if (Overlaps(obstacle))
        return std::nullopt;
    const BulletSolid moving(*this);
    const BulletSolid fixed(obstacle);
    // The rotation is the same at both ends, so the solid slides without turning.
    const btTransform end = ToBullet(center + direction * maxDistance, rotation);
    // Bullet wants an object to name in its result; the obstacle's shape and pose are passed
    // separately.
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(moving.pose.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(moving.Shape(), moving.pose, end, &object, fixed.Shape(), fixed.pose, result,
                                        0);
    if (!result.hasHit())
        return std::nullopt;
    // Bullet gives the hit as a fraction of the path: 0.25 of a distance of 8 is 2.
    return Touch{result.m_closestHitFraction * maxDistance, FromBullet(result.m_hitPointWorld),
                 FromBullet(result.m_hitNormalWorld)};
}

} // namespace engine
