/*
 * Turns a model into a working lamp, humidifier or water bucket. A builder first makes the solid
 * thing, then adds the device component, equips it for carrying and connects the light, mist or
 * zones that go with it. Humidifier and bucket share one path and part ways only at the end.
 * Shades, flames and markers are looked up by name below the root, so the solid thing must exist
 * before them.
 */
#include "game/scenes/things/Devices.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/room/devices/Humidifyer.h"
#include "game/room/devices/Lamp.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"
#include "game/scenes/things/Bodies.h"
#include "game/scenes/things/Zones.h"

namespace game {

namespace {

using engine::Solid;

// A zone is a ball around the device's foot, so it reaches from a table to the floor and back, but not through a wall.
constexpr float kLampReach = 4;
constexpr float kBrightLampReach = 6;
constexpr float kMistReach = 4;
constexpr float kBucketReach = 3;

Solid Around(float reach)
{
    return Solid::Sphere(Vec3(0), reach);
}

// Hands back the zone it was given, so that the call can wrap AddZone in place.
template <typename Zone>
Zone& EndingAtWalls(Zone& zone)
{
    zone.endsAtWalls = true;
    return zone;
}

/// The model's marker of that name; failing that, a new one on top of its body.
Entity& Marker(Entity& root, const Thing& thing, const char* name)
{
    if (Entity* marker = root.FindDescendant(name))
        return *marker;
    // The top of the body stands in for a missing marker: if its bounds reach up to 0.8, the new
    // child sits at (0, 0.8, 0) in the root's space.
    Entity& marker = root.AddChild(name);
    marker.SetLocalPosition(engine::kUp * BodyOf(thing.model).GetBounds().max.y);
    return marker;
}

engine::Light& AddLight(Entity& bulb, float intensity, float range, float halo)
{
    auto& light = bulb.Add<engine::Light>();
    light.intensity = intensity;
    light.range = range;
    light.haloRadius = halo;
    return light;
}

Humidifyer& AddHumiditySource(Entity& parent, const Thing& thing, bool on, float reach)
{
    Entity& root = AddSolidThing(parent, thing);
    auto& source = root.Add<Humidifyer>(on);
    // Must follow AddSolidThing, which makes the child "Visual" that this looks up.
    EquipForCarrying(source);
    source.environmentHumidity = EndingAtWalls(AddZone(root, Around(reach), Humidity::Middle));
    return source;
}

} // namespace

Entity& AddLamp(Entity& parent, const Thing& thing, LampKind kind, bool on)
{
    Entity& root = AddSolidThing(parent, thing);
    auto& lamp = root.Add<Lamp>(on);
    EquipForCarrying(lamp);
    lamp.shade = root.FindDescendant("shade");
    lamp.candleFlame = root.FindDescendant("flame");
    lamp.candle = kind == LampKind::Candle;
    Entity& bulb = Marker(root, thing, "light");

    // The ring box gets an animator but neither light nor zone. Other lamps that are not ordinary
    // get a weak light and no sunlight zone.
    if (thing.name == Lamp::WeddingRing) {
        root.Add<engine::Animator>("ring_box");
    } else if (!lamp.IsOrdinary()) {
        lamp.lightMin = AddLight(bulb, 0.6F, 4, 0.7F);
    } else {
        lamp.lightMin = AddLight(bulb, 0.9F, 8, 1.4F);
        lamp.environmentSunlights.emplace_back(EndingAtWalls(AddZone(root, Around(kLampReach), Sunlight::Middle)));
        // The second step comes on top of the first: lightMin goes with the zone of reach 4, added
        // first, and lightMax with the one of reach 6, added after it.
        if (kind == LampKind::TwoSteps) {
            lamp.lightMax = AddLight(bulb, 1.3F, 11, 2);
            lamp.environmentSunlights.emplace_back(
                EndingAtWalls(AddZone(root, Around(kBrightLampReach), Sunlight::Middle)));
        }
    }
    return root;
}

Entity& AddHumidifier(Entity& parent, const Thing& thing, bool on)
{
    Humidifyer& humidifier = AddHumiditySource(parent, thing, on, kMistReach);
    Entity& root = humidifier.entity();
    humidifier.particle = Marker(root, thing, "mist").Add<engine::ParticleSystem>(engine::ParticleStyle::Mist());
    return root;
}

Entity& AddWaterBucket(Entity& parent, const Thing& thing)
{
    Humidifyer& bucket = AddHumiditySource(parent, thing, true, kBucketReach);
    bucket.waterBucket = true;
    return bucket.entity();
}

} // namespace game
