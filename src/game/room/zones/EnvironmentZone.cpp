#include "game/room/zones/EnvironmentZone.h"

#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "game/foundation/Layers.h"
#include "game/room/zones/Walls.h"

namespace game {

void EnvironmentZone::HoldShown()
{
    canChange = false;
    Show();
}

void EnvironmentZone::Release()
{
    canChange = true;
    Hide();
}

bool EnvironmentZone::Reaches(Vec3 point) const
{
    return !endsAtWalls || !WallBetween(entity().Get<engine::Collider>().WorldShape().center, point);
}

void EnvironmentZone::AnnounceLevel()
{
    entity().SetActive(false);
    entity().SetActive(true);
}

void EnvironmentZone::OnLateUpdate()
{
    // The decal shows what the plants get, so it stops at the walls where the zone does.
    if (endsAtWalls && decalProjector->fadeFactor > 0)
        decalProjector->screens = WallsWithin(entity().Get<engine::Collider>().WorldShape());
}

void EnvironmentZone::OnContactStay(engine::Collider& other)
{
    if (Follows(other))
        Show();
}

void EnvironmentZone::OnContactEnd(const Ref<engine::Collider>& other)
{
    if (other && Follows(*other))
        Hide();
}

void EnvironmentZone::Show()
{
    if (movable)
        decalProjector->fadeFactor = 1;
}

void EnvironmentZone::Hide()
{
    decalProjector->fadeFactor = 0;
}

bool EnvironmentZone::Follows(const engine::Collider& other) const
{
    return canChange && other.entity().layer == Layers::kZoneDetector && Reaches(other.entity().Position());
}

} // namespace game
