/*
 * Has the physics report contacts of zones with plants and zone detectors.
 */
#include "game/foundation/Layers.h"

#include "engine/physics/Physics.h"

namespace game::Layers {

void AllowContacts()
{
    engine::Physics::Get().AllowContacts(kZone, {kPlant, kZoneDetector});
}

} // namespace game::Layers
