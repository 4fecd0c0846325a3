#pragma once

namespace engine {

class Entity;
struct Model;

/// Makes a child of `parent` for the model, and below it one for each of its parts, with the parts' names and poses
/// and a MeshRenderer for each piece. The volumes are left to the caller.
Entity& SpawnModel(Entity& parent, const Model& model);

} // namespace engine
