/*
 * Handles the three lights of a zone as one group, to switch them off or to lay them over another
 * entity.
 */
#include "game/room/grid/ZoneColorController.h"

namespace game {

void ZoneColorController::TurnOffLights() const
{
    for (const Ref<Entity>& light : {BlueZone, GreenZone, YellowZone})
        light->SetActive(false);
}

void ZoneColorController::SetZoneTransform(const Entity& source) const
{
    for (const Ref<Entity>& light : {BlueZone, GreenZone, YellowZone}) {
        light->SetPosition(source.Position());
        light->SetRotation(source.Rotation());
        // The scale is copied as local, unlike the position and rotation.
        light->SetLocalScale(source.LocalScale());
    }
}

} // namespace game
