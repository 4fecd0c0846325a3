#include "game/scenes/things/Bodies.h"

#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "engine/render/SpawnModel.h"
#include "game/foundation/Layers.h"
#include "game/foundation/input/CursorObject.h"
#include "game/room/carry/Carriable.h"

#include <algorithm>

namespace game {

namespace {

using engine::Solid;

/// Even a sheet of paper must be easy to click.
constexpr float kLeastHalfSize = 0.2F;

void CollectVolumes(const engine::Model& part, std::string_view role, const engine::Mat4& outer, Quat outerRotation,
                    Vec3 outerScale, std::vector<Solid>& found)
{
    const engine::Mat4 matrix = outer * engine::Compose(part.position, part.rotation, part.scale);
    const Quat rotation = outerRotation * part.rotation;
    const Vec3 scale = outerScale * glm::abs(part.scale);
    for (const engine::ModelVolume& volume : part.volumes)
        if (volume.role == role)
            found.push_back(Solid::Box(engine::TransformPoint(matrix, volume.center), volume.size * scale / 2.0F,
                                       rotation * volume.rotation));
    for (const engine::Model& inner : part.parts)
        CollectVolumes(inner, role, matrix, rotation, scale, found);
}

void CollectPieces(const engine::Model& part, const engine::Mat4& outer, std::vector<engine::Bounds>& found)
{
    const engine::Mat4 matrix = outer * engine::Compose(part.position, part.rotation, part.scale);
    for (const engine::ModelPiece& piece : part.pieces)
        if (const engine::Bounds bounds = piece.mesh->GetBounds(); !bounds.IsEmpty())
            found.push_back(bounds.Transformed(matrix));
    for (const engine::Model& inner : part.parts)
        CollectPieces(inner, matrix, found);
}

} // namespace

std::vector<Solid> VolumesOf(const engine::Model& model, std::string_view role)
{
    std::vector<Solid> found;
    CollectVolumes(model, role, engine::Mat4(1), Quat(), Vec3(1), found);
    return found;
}

Solid BodyOf(const engine::Model& model)
{
    if (const std::vector<Solid> bodies = VolumesOf(model, "body"); !bodies.empty())
        return bodies.front();
    const engine::Bounds bounds = engine::Models::BoundsOf(model);
    return Solid::Box(bounds);
}

bool HasRoundBody(const engine::Model& model)
{
    for (const engine::ModelVolume& volume : model.volumes)
        if (volume.role == "body")
            return volume.round;
    return std::ranges::any_of(model.parts, [](const engine::Model& part) { return HasRoundBody(part); });
}

Entity& AddVolume(Entity& parent, std::string name, engine::Layer layer, const Solid& shape)
{
    Entity& volume = parent.AddChild(std::move(name));
    volume.layer = layer;
    const bool reports = layer == Layers::kZone;
    volume.Add<engine::Collider>(shape, reports ? engine::Collider::Trigger : engine::Collider::Body);
    return volume;
}

Entity& AddRoot(Entity& parent, const Thing& thing, engine::Layer layer)
{
    Entity& root = parent.AddChild(thing.name);
    root.layer = layer;
    root.SetLocalPosition(thing.position);
    root.SetLocalEuler({0, thing.yaw, 0});
    return root;
}

Entity& AddSolidThing(Entity& parent, const Thing& thing)
{
    Entity& root = AddRoot(parent, thing, Layers::kItem);
    const std::vector<Solid> surfaces = VolumesOf(thing.model, "surface");
    // A shelf's body is only its back, which would let it be pushed into other things boards first.
    engine::Bounds box = BodyOf(thing.model).GetBounds();
    for (const Solid& surface : surfaces)
        box.Enclose(surface.GetBounds());
    Solid body = Solid::Box(box);
    body.halfExtents = glm::max(body.halfExtents, Vec3(kLeastHalfSize, 0, kLeastHalfSize));
    root.Add<engine::Collider>(body);
    for (const Solid& surface : surfaces)
        AddVolume(root, "Surface", Layers::kSurface, surface);
    // What rises above the body and keeps things out, such as a sofa's backrest behind its seat, is a body of its own:
    // nothing stands in it, and a thing aimed at it is held before it, in view, rather than on the seat behind it.
    for (const Solid& block : VolumesOf(thing.model, "block"))
        AddVolume(root, "Block", Layers::kBlock, block);
    // What stands clear of the body, as a lamp's shade does on its arm, takes clicks as well. Parts that only reach a
    // little way out of it, such as the flowers over a vase, do not: they would catch presses meant for what is near.
    std::vector<engine::Bounds> pieces;
    CollectPieces(thing.model, engine::Mat4(1), pieces);
    for (const engine::Bounds& piece : pieces)
        if (!piece.Intersects(body.GetBounds()))
            AddVolume(root, "Reach", Layers::kFoliage, Solid::Box(piece));

    Entity& visual = root.AddChild("Visual");
    visual.Add<engine::Outline>();
    SpawnModel(visual, thing.model);
    return root;
}

void EquipForCarrying(Carriable& carriable)
{
    Entity& root = carriable.entity();
    root.Add<engine::RigidBody>();
    root.Add<CursorObject>(CursorType::Select);
    carriable.visual = root.FindDescendant("Visual");
}

} // namespace game
