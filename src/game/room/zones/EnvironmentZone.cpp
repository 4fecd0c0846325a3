#include "game/room/zones/EnvironmentZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Decal.h"
#include "game/foundation/Layers.h"
#include "game/room/zones/Walls.h"

#include <algorithm>

namespace game {

namespace {

/// The marking reaches this far below the zone, to be sure of the floor, and this far above the highest floor, top or
/// board in it, over the feet of what stands there; it fades out toward its top.
constexpr float kBelow = 0.1F;
constexpr float kAbove = 1.0F;

} // namespace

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
    Draw();
}

void EnvironmentZone::OnLateUpdate()
{
    // The decal shows what the plants get, so it stops at the walls where the zone does. A device's zone goes where
    // the device is carried.
    if (endsAtWalls && decalProjector->fadeFactor > 0) {
        decalProjector->screens = WallsWithin(entity().Get<engine::Collider>().WorldShape());
        FitToSurfaces();
    }
}

void EnvironmentZone::FitToSurfaces()
{
    // The marking lies on what plants stand on, not on a tree's crown or a shelf high over the zone.
    const engine::Bounds zone = entity().Get<engine::Collider>().WorldBounds();
    float highest = zone.min.y;
    for (const engine::Collider* surface : engine::Physics::Get().Near(zone, Layers::kSurface))
        if (const float top = surface->WorldBounds().max.y; top <= zone.max.y && top > highest)
            highest = top;
    const float bottom = zone.min.y - kBelow;
    const float top = std::min(zone.max.y, highest + kAbove);
    decalProjector->center.y = (bottom + top) / 2 - entity().Position().y;
    decalProjector->size.y = top - bottom;
}

void EnvironmentZone::OnContactStay(engine::Collider& other)
{
    // Behind a wall within the zone the plant gets nothing of it, and is shown nothing.
    if (Follows(other)) {
        if (Reaches(other.entity().Position()))
            Show();
        else
            Hide();
    }
}

void EnvironmentZone::OnContactEnd(const Ref<engine::Collider>& other)
{
    // Where the detector has gone, perhaps behind a wall, does not matter: it has left.
    if (other && Follows(*other))
        Hide();
}

void EnvironmentZone::Show()
{
    shown = true;
    Draw();
}

void EnvironmentZone::Hide()
{
    shown = false;
    Draw();
}

void EnvironmentZone::Draw()
{
    // An unlit lamp's light or a humidifier's damp that is off would promise what a plant does not get there.
    const bool drawn = shown && movable && GivesAnything();
    if (drawn && decalProjector->fadeFactor <= 0)
        FitToSurfaces();
    decalProjector->fadeFactor = drawn ? 1 : 0;
}

bool EnvironmentZone::Follows(const engine::Collider& other) const
{
    return canChange && other.entity().layer == Layers::kZoneDetector;
}

} // namespace game
