/*
 * Lays out the common frame of a room: four parents for its things, a rig for carrying, and an
 * inactive plant template. The components are joined here by references: MovementSystem gets the
 * map, the environment and a ghost with a zone detector, and PlantCreatingSystem gets the template
 * and the parent for new plants.
 */
#include "game/scenes/things/RoomFrame.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/InstallationEffect.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/room/zones/EnvironmentManager.h"
#include "game/scenes/things/Bodies.h"
#include "game/scenes/things/CarryHandles.h"
#include "game/scenes/things/PlantWidget.h"

namespace game {

namespace {

using engine::Solid;

/// About the size of a pot.
const Solid kDetector = Solid::Box({0, 0.7F, 0}, {0.5F, 0.7F, 0.5F});

/// Plant::Create adds the model and the pots, and sizes the colliders.
Entity& AddPlantTemplate(Entity& parent)
{
    // Both volumes start as empty solids, since their size depends on a model that comes later.
    Entity& root = AddVolume(parent, "Plant", Layers::kPlant, Solid());
    root.SetActive(false);
    root.AddChild("Visual").Add<engine::Outline>();
    auto& plant = root.Add<Plant>();
    EquipForCarrying(plant);
    // A child on a layer of its own, so that a query can tell the foliage from the plant's own
    // volume.
    plant.foliage = AddVolume(root, "Foliage", Layers::kFoliage, Solid());

    Entity& burst = root.AddChild("Burst");
    burst.Add<engine::ParticleSystem>(engine::ParticleStyle::Dust());
    burst.Add<engine::ParticleSystem>(engine::ParticleStyle::Sparkle());
    plant.installationEffect = burst.Add<InstallationEffect>();
    AddPlantWidget(plant);
    return root;
}

} // namespace

RoomFrame AddRoomFrame(Entity& root)
{
    const RoomFrame frame{root.AddChild("Map"), root.AddChild("Environment"), root.AddChild("Zones"),
                          root.AddChild("Plants")};
    frame.zones.Add<EnvironmentManager>();
    frame.plants.Add<PlantsOnSceneCollection>();
    frame.plants.Add<BadgeCrowd>();

    Entity& rig = root.AddChild("Carrying");
    auto& movement = rig.Add<MovementSystem>();
    movement.map = frame.map;
    movement.environmentParent = frame.environment;
    movement.ghost = rig.AddChild("Ghost");
    // Hangs from the ghost and so moves with it, which is why the ghost is assigned first. The box
    // is 1 wide and deep and reaches from the foot up to 1.4.
    movement.environmentDetectionCollider =
        AddVolume(*movement.ghost, "ZoneDetector", Layers::kZoneDetector, kDetector);
    movement.control = AddCarryHandles(rig);

    auto& creator = rig.Add<PlantCreatingSystem>();
    creator.plantsParent = frame.plants;
    // Kept under the rig, so that the template does not stand among the plants in frame.plants.
    creator.plantTemplate = AddPlantTemplate(rig);
    rig.Add<TotalScoreCalculator>();
    return frame;
}

} // namespace game
