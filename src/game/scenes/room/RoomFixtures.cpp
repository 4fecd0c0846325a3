#include "game/scenes/room/RoomFixtures.h"

#include "engine/model/Models.h"
#include "engine/model/RecipeBook.h"
#include "engine/render/Light.h"
#include "game/room/decoration/StaticBatch.h"
#include "game/room/decoration/WallDecoration.h"
#include "game/room/zones/Walls.h"
#include "game/scenes/room/RoomMotion.h"
#include "game/scenes/room/RoomReading.h"
#include "game/scenes/things/Fixtures.h"

namespace game {

using engine::Json;

namespace {

/// Above the floor, what hangs on a wall starts; no picture or clock is wider, and none stands out further from it.
constexpr float kHangsFrom = 1.5F;
constexpr float kWidest = 6.5F;
constexpr float kDeepest = 0.7F;

/// Where the pictures, maps and clocks among a floor's shapes hang: the shell merges them into itself.
std::vector<engine::Bounds> WallDecorationOf(const Json& shapes, Vec3 origin)
{
    std::vector<engine::Bounds> pieces;
    for (const Json& line : shapes.Items()) {
        if (!line.IsString())
            continue;
        const auto text = line.As<std::string>();
        const std::string kind = text.substr(0, text.find(' '));
        // The shapes' own parts, such as a view behind a window, begin with a line.
        if (kind.starts_with('_') || !engine::RecipeBook::Get().entries.contains(kind))
            continue;
        const engine::Bounds box = engine::Models::BoundsOf(engine::Models::Build(line));
        const Vec3 size = box.Size();
        if (!box.IsEmpty() && box.min.y >= kHangsFrom && std::max({size.x, size.y, size.z}) <= kWidest &&
            std::min(size.x, size.z) <= kDeepest)
            pieces.push_back({box.min + origin, box.max + origin});
    }
    return pieces;
}

} // namespace

void AddArchitecture(Entity& parent, const Json& floor, Vec3 origin)
{
    Entity& fixed = parent.AddChild("Architecture");
    fixed.Add<StaticBatch>();
    const engine::Model shapes = engine::Models::Build(floor["shapes"]);
    MarkWalls(AddShell(fixed, {"Shapes", shapes, origin}), origin.y);
    fixed.Add<WallDecoration>().pieces = WallDecorationOf(floor["shapes"], origin);
    for (const Json& entry : floor.ItemsOf("furniture")) {
        const engine::Model& model = engine::Models::Get(entry["model"]);
        for (const Spot& spot : ReadSpots(entry, origin)) {
            Entity& furniture =
                AddFurniture(entry.Has("moves") ? parent : fixed, {model.name, model, spot.position, spot.yaw});
            // Only its look moves: its bodies keep still where it stands at rest, or what may be set down beside it,
            // as under swaying balloons, would change from one frame to the next.
            AddMotion(LookOf(furniture), entry, glm::length(spot.position));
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
