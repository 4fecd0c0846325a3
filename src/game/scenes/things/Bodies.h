#pragma once

#include "engine/physics/Solid.h"
#include "game/scenes/things/Thing.h"

#include <vector>

// What the builders in this folder share.
namespace game {

class Carriable;

/// The model's volumes of one role, its parts' included, in the space of the thing.
std::vector<engine::Solid> VolumesOf(const engine::Model& model, std::string_view role);
/// Its "body" volume or, without one, the box around its meshes.
engine::Solid BodyOf(const engine::Model& model);
/// Whether its "body" volume is round seen from above, as a pot is.
bool HasRoundBody(const engine::Model& model);

/// A child with one collider on a layer of its own.
Entity& AddVolume(Entity& parent, std::string name, engine::Layer layer, const engine::Solid& shape);
/// An empty entity with the thing's name and pose.
Entity& AddRoot(Entity& parent, const Thing& thing, engine::Layer layer);
/// The root with the model, its one collider on the item layer, its surfaces and its blocks. The model is below the
/// child "Visual", which has an Outline. A mesh that stands clear of the body gets a volume that only takes clicks.
Entity& AddSolidThing(Entity& parent, const Thing& thing);
/// Gives the root of a solid thing what a Carriable needs, and wires it.
void EquipForCarrying(Carriable& carriable);

} // namespace game
