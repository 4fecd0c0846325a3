#pragma once

#include "engine/render/Mesh.h"

namespace engine {

class Entity;
class MeshRenderer;

/// Gives `result` the renderers' meshes as one, each moved by its world matrix and then by `worldToResult`, with the
/// tints worked into the colours, and their coarser meshes likewise. The renderers are switched off.
void CombineMeshes(MeshRenderer& result, const std::vector<MeshRenderer*>& renderers,
                   const Mat4& worldToResult = Mat4(1));

/// Replaces the shown meshes on and below `root` with one for each material, on `root`. The picture stays the same;
/// the parts can no longer be moved or hidden on their own, but an Outline still goes round them. See-through meshes,
/// which must be sorted, are left alone.
void BatchStatic(Entity& root);

} // namespace engine
