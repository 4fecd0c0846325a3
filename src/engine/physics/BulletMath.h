/*
 * Converts vectors and poses from the engine's types to Bullet's, and vectors back again.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

// Private to the physics sources.
namespace engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    // Bullet's quaternion takes its parts in the order x, y, z, w.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace engine
