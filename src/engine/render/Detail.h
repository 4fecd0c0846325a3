#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

/// How finely a thing is drawn. Drafts, which are seen only while the camera moves, are coarse. What is small in a
/// finished picture is drawn far: with fewer triangles, but looking the same at that size.
enum class Detail { Fine, Coarse, Far };
constexpr std::size_t kDetails = 3;

/// The mesh of a renderer or an item at a level of detail; the fine one if it has none for that level.
template <typename Thing>
const std::shared_ptr<const Mesh>& MeshAt(const Thing& thing, Detail detail)
{
    const std::shared_ptr<const Mesh>& coarser = detail == Detail::Coarse ? thing.coarseMesh : thing.farMesh;
    return detail != Detail::Fine && coarser ? coarser : thing.mesh;
}

} // namespace engine
