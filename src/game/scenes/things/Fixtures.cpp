/*
 * Builds what stays put in a room: furniture, floors and walls, unseen helper volumes, walls for
 * plants, and fixed sunlight and humidity zones. Modelled pieces take their colliders from the
 * model's volumes by role, already in the space of the thing. The unseen ones start from a world
 * box that is first brought into the parent's space.
 */
#include "game/scenes/things/Fixtures.h"

#include "engine/render/Outline.h"
#include "engine/render/SpawnModel.h"
#include "game/foundation/Layers.h"
#include "game/room/Tags.h"
#include "game/room/floors/WallForPlants.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"
#include "game/scenes/things/Bodies.h"
#include "game/scenes/things/Zones.h"

namespace game {

namespace {

using engine::Bounds;
using engine::Solid;

constexpr float kFaceThickness = 0.1F;

// Only the center is transformed and the extents are kept, so the parent must be neither turned
// nor scaled for the box to keep its place and size.
Solid Within(const Entity& parent, const Bounds& box)
{
    return Solid::Box(parent.ToLocal(box.Center()), box.Extents());
}

/// Cuts a body down to the lowest surface inside it, so that a shelf's boards stay free.
Solid BelowSurfaces(Solid body, const std::vector<Solid>& surfaces)
{
    // Take a body from 0 to 2 with boards inside it that top out at 0.5 and 1.2: the top becomes
    // 0.5, and half height and center both come to 0.25. A surface whose center lies outside the
    // bounds has no say.
    const Bounds box = body.GetBounds();
    float top = box.max.y;
    for (const Solid& surface : surfaces)
        if (box.Contains(surface.center))
            top = std::min(top, surface.GetBounds().max.y);
    body.halfExtents.y = (top - box.min.y) / 2;
    body.center.y = (top + box.min.y) / 2;
    return body;
}

// The result names the wall's side of the room, not the way it looks: facing +x gives West. x
// decides before z, and a zero vector ends up as North.
WorldOrientation OrientationFacing(Vec3 facing)
{
    if (facing.x != 0)
        return facing.x > 0 ? WorldOrientation::West : WorldOrientation::East;
    return facing.z > 0 ? WorldOrientation::South : WorldOrientation::North;
}

} // namespace

Entity& AddFurniture(Entity& parent, const Thing& thing)
{
    Entity& root = AddShell(parent, thing);
    // Shown while it keeps a carried thing from being set down.
    root.Add<engine::Outline>();
    return root;
}

Entity& AddShell(Entity& parent, const Thing& thing)
{
    Entity& root = AddRoot(parent, thing, Layers::kDefault);
    // Its look is its first child.
    SpawnModel(root, thing.model);
    const std::vector<Solid> surfaces = VolumesOf(thing.model, "surface");
    for (const Solid& surface : surfaces)
        AddVolume(root, "Surface", Layers::kSurface, surface);
    for (const Solid& block : VolumesOf(thing.model, "block"))
        AddVolume(root, "Block", Layers::kBlock, block);
    for (const Solid& body : VolumesOf(thing.model, "body"))
        AddVolume(root, "Block", Layers::kBlock, BelowSurfaces(body, surfaces));
    return root;
}

Entity& LookOf(const Entity& shell)
{
    // Relies on AddShell spawning the model before it adds any volume; a child put in earlier
    // would be returned instead.
    return shell.Child(0);
}

Entity& AddSurface(Entity& parent, const Bounds& box)
{
    return AddVolume(parent, "Surface", Layers::kSurface, Within(parent, box));
}

Entity& AddBlock(Entity& parent, const Bounds& box)
{
    return AddVolume(parent, "Block", Layers::kBlock, Within(parent, box));
}

Entity& AddBoundary(Entity& parent, const Bounds& box)
{
    return AddVolume(parent, "Boundary", Layers::kBoundary, Within(parent, box));
}

Entity& AddTaskZone(Entity& parent, const Bounds& box)
{
    return AddVolume(parent, "TaskZone", Layers::kTaskZone, Within(parent, box));
}

Entity& AddPlantWall(Entity& parent, const Bounds& face, Vec3 facing)
{
    Bounds box = face;
    // Gives the flat face its depth behind the visible plane: with the face at x = 2 and facing
    // (1, 0, 0), the box runs from 1.9 to 2. This needs a facing of length 1.
    box.Enclose(face.Center() - facing * kFaceThickness);
    Entity& wall = AddVolume(parent, "PlantWall", Layers::kWall, Within(parent, box));
    wall.Add<WallForPlants>(OrientationFacing(facing));
    return wall;
}

Entity& AddSunlightZone(Entity& parent, const Bounds& box, Sunlight level, bool inner)
{
    Entity& zone = AddZone(parent, Within(parent, box), level).entity();
    // Box and level are handled alike for both kinds; the tag alone marks a zone as inner.
    zone.tag = inner ? Tags::kInnerSunlight : "";
    return zone;
}

Entity& AddHumidityZone(Entity& parent, const Bounds& box, Humidity level, bool inner)
{
    Entity& zone = AddZone(parent, Within(parent, box), level).entity();
    zone.tag = inner ? Tags::kInnerHumidity : "";
    return zone;
}

} // namespace game
