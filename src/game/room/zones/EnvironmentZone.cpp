#include "game/room/zones/EnvironmentZone.h"

#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "game/foundation/Layers.h"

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

void EnvironmentZone::AnnounceLevel()
{
    entity().SetActive(false);
    entity().SetActive(true);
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
    return canChange && other.entity().layer == Layers::kZoneDetector;
}

} // namespace game
