/*
 * Tilts an entity like a sprung stalk: a smoothed point chases it, and the gap between the two
 * becomes a lean.
 */
#include "game/room/decoration/SoftBone.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void SoftBone::OnLateUpdate()
{
    position = engine::SmoothDamp(position, entity().Position(), velocity, smoothTime, engine::Time::Delta());
    const Vec3 lag = entity().Position() - position;
    const Vec3 delta = glm::conjugate(entity().Parent()->Rotation()) * engine::NormalizedOrZero(lag) *
                       std::min(glm::length(lag), maxDelta);
    const Vec3 up = engine::kUp * height;
    // At height 1 under an unturned parent, a lag of 0.5 along x turns up towards (-0.5, 1, 0),
    // about 27 degrees.
    entity().SetLocalRotation(engine::FromToRotation(up, up - delta));
}

} // namespace game
