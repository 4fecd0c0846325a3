/*
 * Builds small rooms for tests out of the game's own parts: one storey for BuildPlayRoom, two with
 * a floor switch for BuildPlayHouse. Both start from the room frame and the HUD, then add the
 * services, the storeys and the furniture. Storeys and furniture are laid out around zero and
 * raised by a height, so the same layout can stand on any floor. In creative mode few things are
 * placed beforehand, and items are made when the MovementSystem asks for them.
 */
#include "support/PlayRoom.h"

#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Layers.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/camera/FollowCamera.h"
#include "game/foundation/input/CursorManager.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/scenes/BuildProgression.h"
#include "game/scenes/interface/BuildInterface.h"
#include "game/scenes/things/Devices.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/Items.h"
#include "game/scenes/things/RoomFrame.h"
#include "game/scenes/things/RoomWidgets.h"

namespace support {

namespace {

using namespace game;
using engine::Bounds;
using engine::kUp;

Thing At(const char* name, const char* model, Vec3 position)
{
    return {name, engine::Models::Get(model), position};
}

// Puts the shell and the plant wall under `parent`, but the boundary under the map whatever the
// parent is. The boundary is returned for the floor switch to hold.
Entity& AddStorey(const RoomFrame& frame, Entity& parent, float height)
{
    const Vec3 up = kUp * height;
    // The floor is 1 thick and starts at -1, so its top lies at the storey's height. Its 24 by 20
    // match the boundary's -12 to 12 and -10 to 10. The wall is centred on 10.25 and .5 deep, so
    // it begins at 10, just where the boundary ends.
    const engine::Model shell = engine::Models::Build(engine::Json::Parse(
        R"(["box 24,1,20 oak at 0,-1,0 round 0 surface", "box 24,10,.5 sage at 0,0,10.25 block"])", "the test room"));
    AddShell(parent, {"Shell", shell, up});
    AddPlantWall(parent, {Vec3(-12, 1, 10) + up, Vec3(12, 10, 10) + up}, -engine::kForward);
    return AddBoundary(frame.map, {Vec3(-12, 0, -10) + up, Vec3(12, 10, 10) + up});
}

void Furnish(const RoomFrame& frame, float height)
{
    const Vec3 up = kUp * height;
    AddFurniture(frame.map, At("Table", "table", Vec3(-6, 0, 5) + up));
    AddSunlightZone(frame.zones, {Vec3(8, 0, 6) + up, Vec3(12, 5, 10) + up}, Sunlight::High);
    // A creative room keeps only the table and the sunlight. Code that looks for the box or the
    // lamps has to allow for their absence.
    if (CurrentProgress().CreativeMode)
        return;
    Entity& map = frame.map;
    AddItem(map, At("Vase", "vase", Vec3(-3, 0, -7) + up));
    AddItem(map, At("Stool", "table w=3 d=2", Vec3(-9, 0, -2) + up), ItemKind::Big);
    AddItem(map, At("Trash", "trash_paper", Vec3(0, 0, -8) + up), ItemKind::Trash);
    AddTrashCan(map, At("Can", "trash_can", Vec3(9, 0, -8) + up), true);
    AddLamp(map, At("Lamp", "floor_lamp", Vec3(0, 0, 6) + up), LampKind::TwoSteps, false);
    AddLamp(map, At("Candle", "candle", Vec3(4, 0, -8) + up), LampKind::Candle, false);
    AddHumidifier(map, At("Humidifier", "humidifier", Vec3(8, 0, 0) + up), false);
    AddWaterBucket(map, At("Bucket", "water_bucket", Vec3(-10, 0, 8) + up));
    auto& box = AddBox(map, At("Box", "packing_box", Vec3(-8, 0, -7) + up)).Get<BoxOnLevel>();
    for (const char* name : {"Book0", "Book1", "Book2"}) {
        // The height follows the number already packed, so the three books start 1, 2 and 3 above
        // the box and do not overlap at one point.
        const Thing book = At(name, "book", box.entity().Position() + kUp * float(box.itemsInBox.size() + 1));
        PackInBox(box, AddItem(map, book), book.model);
    }
}

// Knows two ids by name and makes a vase for any other. The id is written to the item in every
// case, so even an unknown one can be recognised later.
IMovable* MakeCreativeItem(Entity& parent, const std::string& guid)
{
    const engine::Scene::Wiring wiring;
    Entity& thing = guid == "Lamp"         ? AddLamp(parent, At("Lamp", "floor_lamp", {}), LampKind::TwoSteps, true)
                    : guid == "Humidifier" ? AddHumidifier(parent, At("Humidifier", "humidifier", {}), true)
                                           : AddItem(parent, At("Vase", "vase", {}));
    thing.Get<IMovable>().itemGUID = guid;
    return thing.Find<IMovable>();
}

/// Everything but the storeys. Returns the camera's rig.
Entity& AddServices(Entity& root, const RoomFrame& frame, engine::Widget hud)
{
    Entity& services = root.AddChild("Services");
    services.Add<InputManager>();
    services.Add<CursorManager>();
    services.Add<SoundManager>();
    services.Add<engine::SceneLighting>(engine::Lighting{.groundHeight = kLowerFloor - 1});
    BuildProgression(root);
    BuildInterface(hud, engine::Widget::ScreenCanvas(root, "Windows", 1).OnLayer(Layers::kUI));
    AddNeedsPanel(hud);
    AddPlantInfoButton(hud);
    // Has to come after the builders above, since the MovementSystem is looked up and used at
    // once. The lambda holds the environment entity and not the frame, which is a local of the
    // calling builder and gone by the time an item is loaded.
    root.FindInChildren<MovementSystem>()->loadItem =
        [&parent = frame.environment](int, const std::string& guid, float) { return MakeCreativeItem(parent, guid); };

    Entity& rig = root.AddChild("Rig");
    rig.SetEuler({0, 20, 0});
    Entity& eye = root.AddChild("Camera");
    eye.Add<engine::Camera>();
    auto& follow = eye.Add<FollowCamera>();
    follow.target = rig;
    // The offset lies behind the rig, so at a yaw of 20 the camera looks mostly along +z, towards
    // the plant wall. The height of 46 is the upper end of the range allowed below, and the yaw
    // lies within its 5 to 60.
    follow.followOffset = {0, 46, -62};
    auto& movement = rig.Add<CameraMovement>();
    movement.virtualCamera = follow;
    movement.cameraSettings = {.fieldOfViewMin = 8,
                               .followOffsetMinY = 40,
                               .followOffsetMaxY = 46,
                               .xMin = -12,
                               .xMax = 12,
                               .zMin = -12,
                               .zMax = 12,
                               .minRotation = 5,
                               .maxRotation = 60};
    return rig;
}

engine::Widget AddHud(Entity& root)
{
    return engine::Widget::ScreenCanvas(root, "Hud").OnLayer(Layers::kUI);
}

} // namespace

void BuildPlayRoom(Entity& root)
{
    const RoomFrame frame = AddRoomFrame(root);
    AddServices(root, frame, AddHud(root));
    AddStorey(frame, frame.map, 0);
    Furnish(frame, 0);
}

// The switch is created first and filled in step by step, as the rig, the boundaries and the upper
// floor come into being.
void BuildPlayHouse(Entity& root)
{
    const RoomFrame frame = AddRoomFrame(root);
    const engine::Widget hud = AddHud(root);
    SwitchFloorButton& floors = AddFloorSwitch(hud);
    floors.CameraTarget = AddServices(root, frame, hud);
    floors.CameraFirstFloorPosition = kUp * kLowerFloor;
    floors.CameraSecondFloorPosition = kUp * kUpperFloor;
    floors.FirstFloorBoundary = AddStorey(frame, frame.map, kLowerFloor);
    Furnish(frame, kLowerFloor);

    // The upper floor gets an entity of its own, so that the switch, the MovementSystem and the
    // box can all refer to it as one.
    Entity& upstairs = frame.map.AddChild("Upstairs");
    floors.SecondFloor = upstairs;
    floors.SecondFloorBoundary = AddStorey(frame, upstairs, kUpperFloor);
    AddSunlightZone(frame.zones, {{-12, kUpperFloor, -10}, {-4, 8, 10}}, Sunlight::Middle);
    AddLamp(upstairs, At("UpperLamp", "floor_lamp", {6, kUpperFloor, 0}), LampKind::OneStep, true);
    root.FindInChildren<MovementSystem>()->secondFloor = upstairs;
    // There is no box in creative mode, where Furnish returns before adding it.
    if (auto* box = root.FindInChildren<BoxOnLevel>()) {
        box->secondFloor = upstairs;
        box->firstFloorBox = true;
    }
}

// Searches the scene that is running now, so it must be called after the room has been built. The
// name has to exist, as a returned reference cannot stand for nothing found.
Entity& Named(const std::string& name)
{
    return *Ref<Entity>(engine::Scene::Get().Root().FindDescendant(name));
}

} // namespace support
