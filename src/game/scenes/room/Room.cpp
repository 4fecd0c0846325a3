#include "game/scenes/room/Room.h"

#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/render/SpawnModel.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/MovementSystem.h"
#include "game/scenes/room/RoomFixtures.h"
#include "game/scenes/room/RoomReading.h"
#include "game/scenes/room/RoomThings.h"
#include "game/scenes/room/RoomView.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/RoomFrame.h"

namespace game {

namespace {

using engine::Json;

// Two floors are told apart by height: all of the first lies at or below 0 and all of the second above it, and
// relative to their parents the first floor's things are lower than 10 and the second's are not.
constexpr float kLowerGround = -11.5F;
constexpr float kUpperGround = 0.5F;
constexpr float kThingsParentHeight = -10;
/// How far the slab under a room reaches down to the backdrop.
constexpr float kPlinth = 1.2F;

RoomFloor BuildFloor(const RoomFrame& frame, const Json& json, float ground, RoomUse use, RoomRoles& roles)
{
    const Vec3 origin = engine::kUp * ground;
    RoomFloor floor{.ground = ground, .contents = frame.map.AddChild("Floor")};
    AddArchitecture(*floor.contents, json, origin);
    AddFixedLights(*floor.contents, json, origin);
    AddPlantWalls(*floor.contents, json, origin);
    AddZones(frame.zones.AddChild("Floor"), json, origin);

    floor.boundary = frame.map.AddChild("Boundary");
    for (const Json& box : json["bounds"].Items())
        AddBoundary(*floor.boundary, ReadBox(box, origin));
    if (const auto outside = json.Find("outside")) {
        floor.outside = engine::SpawnModel(frame.map, engine::Models::Build(*outside, "OutSideWalls"));
        floor.outside->SetPosition(engine::kUp * kLowerGround);
    }

    floor.things = floor.contents->AddChild("Things");
    floor.things->SetPosition(engine::kUp * (ground == 0 ? 0 : kThingsParentHeight));
    if (use == RoomUse::Story) {
        AddPlaces(*floor.contents, json, origin, roles);
        AddThings(*floor.things, json.ItemsOf("things"), origin - floor.things->Position(), roles);
    }
    return floor;
}

void JoinFloors(Entity& root, Room& room)
{
    const Ref<Entity> upstairs = room.floors.back().contents;
    room.roles.Add("secondFloor", *upstairs);
    root.FindInChildren<MovementSystem>()->secondFloor = upstairs;
    for (BoxOnLevel* box : root.FindAllInChildren<BoxOnLevel>()) {
        box->secondFloor = upstairs;
        box->firstFloorBox = !box->entity().IsWithin(*upstairs);
    }
}

} // namespace

Room BuildRoom(Entity& root, int level, RoomUse use)
{
    const std::string fileName = "rooms/" + Levels::Scene(level) + ".json";
    const Json file = Json::Load(fileName);
    const std::vector<Json> floors = file["floors"].Items();
    if (floors.empty() || floors.size() > 2)
        file["floors"].Fail("a room has one floor or two");
    const std::vector<float> grounds = floors.size() == 1 ? std::vector{0.0F} : std::vector{kLowerGround, kUpperGround};

    Room room{.roles = RoomRoles(fileName),
              .prizes = file["prizes"].AsList<int>(),
              .ambiences = file["ambience"].AsList<std::string>()};
    const RoomFrame frame = AddRoomFrame(root);
    for (std::size_t i = 0; i < floors.size(); ++i) {
        room.floors.push_back(BuildFloor(frame, floors[i], grounds[i], use, room.roles));
        room.floors.back().cameraCenter = floors[i]["lookAt"].As<Vec3>() + engine::kUp * grounds[i];
    }
    if (floors.size() == 2)
        JoinFloors(root, room);
    room.cameraRig = AddCamera(root, file["camera"], room.floors.back().cameraCenter);
    AddLighting(root, file["light"], grounds.front() - kPlinth);
    // A creative room passes over the things and the places, so only the story can tell which keys are unknown.
    if (use == RoomUse::Story)
        file.RejectUnreadKeys();
    return room;
}

} // namespace game
