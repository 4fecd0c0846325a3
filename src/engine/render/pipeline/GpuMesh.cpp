#include "engine/render/pipeline/GpuMesh.h"

#include "engine/render/pipeline/TileMask.h"

#include <glm/packing.hpp>

namespace engine {

namespace {

/// Merged meshes spread over a room, so a short run keeps a small change from drawing much of the rest again.
constexpr int kIndicesPerRun = 3 * 32;
/// Neighbouring triangles are mostly near each other, as meshes are built a piece at a time.
constexpr int kMostParts = 8;
/// As many vertices as indices of 16 bits can tell apart.
constexpr std::size_t kShortIndices = 1 << 16;

struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    std::uint32_t color;
};

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : array{{3}, {4, gl::VertexArray::Type::SignedByte}, {4, gl::VertexArray::Type::Byte}},
      indexCount(static_cast<int>(mesh.indices.size())),
      bounds(mesh.GetBounds()),
      runs((indexCount + kIndicesPerRun - 1) / kIndicesPerRun)
{
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.vertices.size());
    for (const auto& [position, normal, color] : mesh.vertices)
        packed.push_back(
            {position, glm::packSnorm4x8(Vec4(normal, 0)), glm::packUnorm4x8({color.r, color.g, color.b, color.a})});
    array.SetVertices(packed);
    if (mesh.vertices.size() <= kShortIndices)
        array.SetIndices(std::vector<std::uint16_t>(mesh.indices.begin(), mesh.indices.end()));
    else
        array.SetIndices(mesh.indices);
    for (int i = 0; i < indexCount; ++i)
        runs[i / kIndicesPerRun].Enclose(mesh.vertices[mesh.indices[i]].position);
    const std::size_t runsPerPart = std::max<std::size_t>((runs.size() + kMostParts - 1) / kMostParts, 1);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (run % runsPerPart == 0)
            parts.emplace_back();
        parts.back().Enclose(runs[run]);
    }
}

int GpuMesh::Draw(const Mat4& toClip, const TileMask& tiles) const
{
    // Neighbouring runs that are both wanted go in one call.
    int first = 0;
    int drawn = 0;
    for (int run = 0; run <= std::ssize(runs); ++run) {
        if (run < std::ssize(runs) && tiles.Touches(PixelArea::Covering(runs[run], toClip, tiles.Size()).Grown(1)))
            continue;
        const int end = std::min(run * kIndicesPerRun, indexCount);
        if (end > first) {
            array.Draw(first, end - first);
            drawn += end - first;
        }
        first = end + kIndicesPerRun;
    }
    return drawn / 3;
}

} // namespace engine
