/*
 * Builds the potting corner from a JSON file: the grid with its floor and tables, the ghost, the
 * zones and the needs dial, tied together through GridPlacementManager. AddGrid, AddGhost and
 * AddZone return the components that the manager or its backlighting keeps. At run time the
 * manager's events drive the view: a change of selection shows the grid and a dial, and a
 * placement hides the grid again. The starting plants wait for OnStart, when the building is done.
 */
#include "game/scenes/GridScene.h"

#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Decal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpawnModel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/foundation/Layers.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/input/InputManager.h"
#include "game/room/grid/BaseSurface.h"
#include "game/room/grid/GridManager.h"
#include "game/room/grid/GridPlacementManager.h"
#include "game/room/grid/NeedsVisualUI.h"
#include "game/room/grid/PlacementGhost.h"
#include "game/room/grid/PlantConstructor.h"
#include "game/room/grid/ScoreCalculator.h"
#include "game/room/grid/SingleScoreUI.h"
#include "game/room/grid/SurfaceToPlace.h"
#include "game/room/grid/ZoneColorController.h"
#include "game/room/grid/ZonesBacklighting.h"
#include "game/scenes/room/RoomReading.h"
#include "game/scenes/room/RoomView.h"
#include "game/scenes/things/Fixtures.h"

namespace game {

namespace {

/// The ground is the only `kSurface` here: the grid is measured on it. Table tops take a layer that has no other use in
/// this scene.
constexpr engine::Layer kTableTop = Layers::kWall;

using namespace engine;

// The entity stays at its parent's origin and the collider carries the box's offset, so the box
// moves along if the entity is moved later, as the ghost is.
Entity& AddVolume(Entity& root, Layer layer, const Bounds& box, Collider::Kind kind = Collider::Body)
{
    Entity& volume = root.AddChild("Volume");
    volume.layer = layer;
    volume.Add<Collider>(Solid::Box(box), kind);
    return volume;
}

GridManager& AddGrid(Entity& root, const Json& file)
{
    auto& grid = root.AddChild("Grid").Add<GridManager>();
    const auto size = file["size"].As<Vec2>();
    grid.gridCellSize = file["cell"].As<Vec2>();
    grid.gridPlane = grid.entity().AddChild("Plane");
    grid.gridPlane->SetLocalScale(Vec3(size.x, 1, size.y) / Vec3(grid.defaultScale.x, 1, grid.defaultScale.y));
    grid.gridRenderer = grid.entity().Add<MeshRenderer>(nullptr, Material{.castsShadow = false});
    grid.debugUI = grid.entity().AddChild("Labels");
    grid.debugUI->SetActive(false);
    const Widget label = Widget::WorldCanvas(grid.entity(), "Label").Hidden();
    label.AddText("", "small").FontSize(10);
    grid.debugTextTemplate = label;

    // Two boxes 1 high meet at y = 0: the solid one runs from -1 to 0, its top being the floor,
    // and the trigger from 0 to 1, around what stands there.
    const Vec3 half(size.x / 2, 0.5F, size.y / 2);
    AddVolume(root, Layers::kSurface, Bounds::Around(-kUp * half.y, half));
    grid.floorSurface =
        AddVolume(root, Layers::kBoundary, Bounds::Around(kUp * half.y, half), Collider::Trigger).Add<BaseSurface>();
    // The boundary trigger can then meet the tables' blocks, which stand in it.
    Physics::Get().AllowContacts(Layers::kBoundary, Layers::kBlock);
    for (const Json& table : file["tables"].Items()) {
        const Bounds box = ReadBox(table, Vec3(0));
        AddVolume(root, Layers::kBlock, box);
        // A thin slab at the top of the table's block: for a table 0.8 high it runs from 0.7 to
        // 0.8. Its own layer lets the input's masks tell table tops from the floor.
        Entity& top = AddVolume(root, kTableTop, {{box.min.x, box.max.y - 0.1F, box.min.z}, box.max});
        top.Add<SurfaceToPlace>().topPointTransform = top.AddChild("Top");
        top.Child(0).SetPosition(box.max);
    }
    return grid;
}

ZoneColorController& AddZone(Entity& root, const Json& json)
{
    const Bounds box = ReadBox(json, Vec3(0));
    auto& zone = root.AddChild("Zone").Add<ZoneColorController>();
    zone.sunlight = ReadLevel<Sunlight>(json["sunlight"]);
    zone.humidity = ReadLevel<Humidity>(json["humidity"]);
    AddSunlightZone(zone.entity(), box, zone.sunlight);
    AddHumidityZone(zone.entity(), box, zone.humidity);
    const auto addLight = [&zone](const char* tone) -> Entity& {
        auto& light = zone.entity().AddChild(tone).Add<Decal>();
        light.shape = Decal::Shape::Box;
        light.color = Tone(tone).color.WithAlpha(0.5F);
        return light.entity();
    };
    zone.GreenZone = addLight("leaf");
    zone.YellowZone = addLight("gold");
    zone.BlueZone = addLight("sky");
    // The area holds the zone's footprint in its position and scale: a box from x = 1 to 4 gives a
    // centre of 2.5 and a scale of 3. The box's height is left out.
    Entity& area = root.AddChild("Area");
    area.SetPosition({box.Center().x, 0, box.Center().z});
    area.SetLocalScale(Vec3(box.Size().x, 1, box.Size().z));
    zone.SetZoneTransform(area);
    zone.TurnOffLights();
    return zone;
}

PlacementGhost& AddGhost(Entity& root)
{
    // A cube 0.2 wide around y = 0.5. Its layer is the one that EnvironmentZone::Follows accepts,
    // so the ghost can bring up a zone's decal as a carried plant does.
    Entity& entity = AddVolume(root, Layers::kZoneDetector, Bounds::Around(kUp / 2.0F, Vec3(0.1F)), Collider::Trigger);
    auto& ghost = entity.Add<PlacementGhost>();
    ghost.placementGhostRotation = entity.AddChild("Rotation");
    ghost.color = Tone("berry").color.WithAlpha(0.6F);
    const Widget label = Widget::WorldCanvas(entity, "Score").Hidden();
    label.entity().SetLocalPosition(kUp * 3.6F);
    auto& score = label.Add<SingleScoreUI>();
    score.scoreText = label.AddText("", "overlay").FontSize(48);
    score.placementGhost = ghost;
    ghost.scoreTextTemplate = label;
    return ghost;
}

/// Returns the pointer.
Widget AddDial(Widget card, std::array<Ref<Entity>, 3>& marks, const std::array<const char*, 3>& icons)
{
    const Widget dial = card.AddPanel("inset").Size(190, 130);
    for (std::size_t level = 0; level < marks.size(); ++level) {
        // The marks lie on an arc of radius 72 at -60, 0 and 60 degrees around the pointer's foot.
        // The outer two are 62 to the side and 36 up, less the 40 by which the foot is lowered,
        // which gives y = -4.
        const Vec3 place = AngleAxis(60 * (static_cast<float>(level) - 1), kForward) * kUp * 72.0F;
        marks[level] = dial.AddPanel("glow").Size(46, 46).At(Anchor::Center, place.x, place.y - 40);
        dial.AddIcon(icons[level], 38).At(Anchor::Center, place.x, place.y - 40);
    }
    // Its pivot is the middle of its lower end and stands on the arc's centre, so a turn swings
    // the tip along the marks. It starts at the angle of level 0.
    return dial.AddPanel("flat")
        .Tint("ink")
        .Size(8, 46)
        .Radius(4)
        .At(Anchor::Center, 0, -40)
        .Pivot(0.5F, 0)
        .Turned(-60);
}

void AddNeedsDial(Entity& root, GridPlacementManager& manager)
{
    const Widget card =
        Widget::ScreenCanvas(root, "Needs").AddPanel("card").At(Anchor::TopLeft, 32, -28).Row(14).Padding(16).Hidden();
    auto& dial = card.Add<NeedsVisualUI>();
    dial.sunlightPointer = AddDial(card, dial.sunlightVisualArray, {"shade", "sun_half", "sun"});
    dial.humidityPointer = AddDial(card, dial.humidityVisualArray, {"dry", "drop_half", "drop"});
    // The hidden card serves as a template: a change of selection spawns an entity from it, and
    // that one is destroyed when the ghost stops showing.
    manager.OnSelectedChanged.Subscribe(&dial, [&manager, &dial] {
        Entity& shown = dial.entity().Spawn();
        manager.placementGhost->OnStopShowingPlacementGhost.Subscribe(&shown, [&shown] { shown.Destroy(); });
    });
}

/// The plants that the scene starts with need a grid that has started.
class StartingPlants final : public Component {
public:
    std::vector<std::pair<PlantName, Int2>> plants;

private:
    // BuildGridScene adds this component after the grid and the manager, and components start in
    // the order they were made, so both have started here.
    void OnStart() override
    {
        // IDs follow the order of the file from 0, so the second plant gets 1.
        for (int entry = 0; const auto& [name, cell] : plants) {
            GridPiece piece{.objectSO = &Assets::PlantOf(name), .ID = entry++};
            piece.potIndex = PlantConstructor::Instance->GetRandomPot(piece.Size());
            GridPlacementManager::Instance->Place(piece, cell, 0, piece.objectSO->score);
        }
    }
};

} // namespace

void BuildGridScene(Entity& root)
{
    const Json file = Json::Load("rooms/grid.json");
    Layers::AllowContacts();
    auto& input = root.AddChild("Input").Add<InputManager>();
    input.placementLayermask = Layers::kSurface;
    input.surfaceToPlaceLayermask = kTableTop;
    input.plantsLayermask = Layers::kPlant;
    AddCamera(root, file["camera"], kUp * 2.0F);
    AddLighting(root, file["light"], -1);
    SpawnModel(root, Models::Build(file["shapes"]));

    auto& manager = root.AddChild("Placement").Add<GridPlacementManager>();
    manager.entity().Add<PlantConstructor>(Assets::Pots());
    manager.entity().Add<ScoreCalculator>();
    manager.gridManager = AddGrid(root, file);
    manager.placementGhost = AddGhost(root);
    manager.selectedCellTransformTemplate = SpawnModel(root, Models::Build(file["cellMarker"]));
    manager.selectedCellTransformTemplate->SetActive(false);
    manager.zonesBacklighting = root.AddChild("Zones").Add<ZonesBacklighting>();
    for (const Json& zone : file["zones"].Items())
        manager.zonesBacklighting->ColorControllers.emplace_back(AddZone(root, zone));
    AddNeedsDial(root, manager);
    manager.OnSelectedChanged.Subscribe(&manager, [&manager] { manager.gridManager->ToggleGridRenderer(true); });
    manager.OnObjectPlaced.Subscribe(&manager, [&manager] { manager.gridManager->ToggleGridRenderer(false); });

    auto& start = root.AddChild("Start").Add<StartingPlants>();
    for (const Json& plant : file["plants"].Items()) {
        // An unknown name gives an empty result. Fail must not return then, since name is
        // dereferenced right after it.
        const auto name = ParsePlantName(plant["kind"].As<std::string>());
        if (!name)
            plant["kind"].Fail("no such plant");
        start.plants.emplace_back(*name, plant["cell"].As<Int2>());
    }
    // Has to stay after the last read of the file: a key read further down would still count as
    // unread here.
    file.RejectUnreadKeys();
}

} // namespace game
