#include "game/scenes/room/RoomFixtures.h"

#include "engine/model/Models.h"
#include "engine/render/Light.h"
#include "game/room/decoration/StaticBatch.h"
#include "game/room/zones/Walls.h"
#include "game/scenes/room/RoomMotion.h"
#include "game/scenes/room/RoomReading.h"
#include "game/scenes/things/Fixtures.h"

namespace game {

using engine::Json;

void AddArchitecture(Entity& parent, const Json& floor, Vec3 origin)
{
    Entity& fixed = parent.AddChild("Architecture");
    fixed.Add<StaticBatch>();
    const engine::Model shapes = engine::Models::Build(floor["shapes"]);
    MarkWalls(AddShell(fixed, {"Shapes", shapes, origin}), origin.y);
    for (const Json& entry : floor.ItemsOf("furniture")) {
        const engine::Model& model = engine::Models::Get(entry["model"]);
        for (const Spot& spot : ReadSpots(entry, origin)) {
            Entity& furniture =
                AddFurniture(entry.Has("moves") ? parent : fixed, {model.name, model, spot.position, spot.yaw});
            AddMotion(furniture, entry, glm::length(spot.position));
        }
    }
}

void AddFixedLights(Entity& parent, const Json& floor, Vec3 origin)
{
    for (const Json& entry : floor.ItemsOf("lights"))
        for (const Spot& spot : ReadSpots(entry, origin)) {
            auto& light = parent.AddChild("Light").Add<engine::Light>();
            light.entity().SetPosition(spot.position);
            light.color = entry.Get("color", light.color);
            light.intensity = entry.Get("intensity", light.intensity);
            light.range = entry.Get("range", light.range);
            light.haloRadius = entry.Get("halo", light.haloRadius);
            AddMotion(light.entity(), entry, 0);
        }
}

void AddPlantWalls(Entity& parent, const Json& floor, Vec3 origin)
{
    using engine::kForward;
    using engine::kRight;
    for (const Json& wall : floor.ItemsOf("walls")) {
        const auto facing =
            wall["facing"].AsOneOf<Vec3>({{"+x", kRight}, {"-x", -kRight}, {"+z", kForward}, {"-z", -kForward}});
        const engine::Bounds face = ReadBox(wall, origin);
        if (glm::dot(face.Size(), facing) != 0)
            wall["size"].Fail("must be 0 along the axis that the wall faces");
        AddPlantWall(parent, face, facing);
    }
}

void AddZones(Entity& parent, const Json& floor, Vec3 origin)
{
    for (const Json& zone : floor.ItemsOf("zones")) {
        const bool inner = zone.Get("inner", false);
        if (const auto sunlight = zone.Find("sunlight"))
            AddSunlightZone(parent, ReadBox(zone, origin), ReadLevel<Sunlight>(*sunlight), inner);
        else
            AddHumidityZone(parent, ReadBox(zone, origin), ReadLevel<Humidity>(zone["humidity"]), inner);
    }
}

void AddPlaces(Entity& parent, const Json& floor, Vec3 origin, RoomRoles& roles)
{
    if (const auto places = floor.Find("places"))
        for (const auto& [role, place] : places->Members())
            roles.Add(role, AddTaskZone(parent, ReadBox(place, origin)));
}

} // namespace game
