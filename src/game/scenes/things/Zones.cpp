#include "game/scenes/things/Zones.h"

#include "engine/render/Decal.h"
#include "game/foundation/Layers.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"
#include "game/scenes/things/Bodies.h"

#include <utility>

namespace game {

namespace {

using engine::Color;

constexpr Color kSoftLight = Color::Hex(0xffe27a, 0.42F);
constexpr Color kFullSun = Color::Hex(0xffab2e, 0.5F);
// A pale blue barely tints a warm floor, so the damp is drawn deeper than the light.
constexpr Color kDamp = Color::Hex(0x58b8ea, 0.55F);
constexpr Color kWet = Color::Hex(0x2f6fd6, 0.62F);
/// The decal reaches a little beyond the zone, to be sure of the floor.
constexpr float kDecalOverhang = 0.2F;

/// The strong level is drawn in stripes as well as in its own colour: where it lies within a weaker zone of its kind,
/// as the damp by a fountain does in the moist air around it, the two must not read as one.
template <typename Zone, typename Level>
Zone& Build(Entity& parent, engine::Solid shape, Level level, Color color)
{
    const Vec3 center = std::exchange(shape.center, Vec3(0));
    Entity& entity = AddVolume(parent, "Zone", Layers::kZone, shape);
    entity.SetLocalPosition(center);
    auto& decal = entity.Add<engine::Decal>();
    decal.shape = shape.radius > 0 ? engine::Decal::Shape::Disc : engine::Decal::Shape::Box;
    decal.size = shape.GetBounds().Size() + engine::kUp * kDecalOverhang;
    decal.color = color;
    decal.striped = level == Level::High;
    Zone& zone = entity.Add<Zone>(level);
    zone.decalProjector = decal;
    return zone;
}

} // namespace

EnvironmentSunlight& AddZone(Entity& parent, const engine::Solid& shape, Sunlight level)
{
    return Build<EnvironmentSunlight>(parent, shape, level, level == Sunlight::High ? kFullSun : kSoftLight);
}

EnvironmentHumidity& AddZone(Entity& parent, const engine::Solid& shape, Humidity level)
{
    return Build<EnvironmentHumidity>(parent, shape, level, level == Humidity::High ? kWet : kDamp);
}

} // namespace game
