#include "engine/render/Glance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

/// Vertices that face apart, such as those of the inside and the outside of a thin wall or the three faces at a corner
/// of a box, stay apart: the axis that the normal is nearest to, and which way along it.
int FacingOf(Vec3 normal)
{
    const Vec3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    return axis * 2 + (normal[axis] > 0 ? 1 : 0);
}

constexpr std::uint64_t kFacings = 6;

struct Cluster {
    Vec3 position{0};
    Vec3 normal{0};
    Vec4 color{0};
    float weight = 0;
};

using Corners = std::array<std::uint32_t, 3>;

/// Turned so that the smallest comes first, a triangle is the same whichever corner it starts at.
Corners Turned(const Corners& corners)
{
    const auto& [a, b, c] = corners;
    return a <= b && a <= c ? Corners{a, b, c} : b <= c ? Corners{b, c, a} : Corners{c, a, b};
}

Vec3 SideOf(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return glm::cross(b - a, c - a);
}

/// A vertex counts by the area round it: a thin stripe of paint has many vertices, but shows little.
std::vector<float> AreasRound(const Mesh& mesh)
{
    std::vector<float> areas(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const float third =
            glm::length(SideOf(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                               mesh.vertices[mesh.indices[i + 2]].position)) /
            6;
        for (std::size_t corner = i; corner < i + 3; ++corner)
            areas[mesh.indices[corner]] += third;
    }
    return areas;
}

} // namespace

Mesh Glance(const Mesh& mesh, int cellsAcross, Sides sides)
{
    const Bounds bounds = mesh.GetBounds();
    if (bounds.IsEmpty())
        return mesh;
    const float longest = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    const float cell = longest / float(std::max(cellsAcross, 1));
    if (cell <= 0)
        return mesh;
    const Int3 last(glm::floor(bounds.Size() / cell));

    std::unordered_map<std::uint64_t, std::uint32_t> clusterOf;
    std::vector<Cluster> clusters;
    std::vector<std::uint32_t> vertexCluster(mesh.vertices.size());
    const std::vector<float> areas = AreasRound(mesh);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        // Never nought, so that a cluster of vertices without area still has a mean.
        const float weight = areas[i] + std::numeric_limits<float>::min();
        const Int3 at = glm::clamp(Int3(glm::floor((vertex.position - bounds.min) / cell)), Int3(0), last);
        const std::uint64_t cellKey =
            (std::uint64_t(at.x) * std::uint64_t(last.y + 1) + std::uint64_t(at.y)) * std::uint64_t(last.z + 1) +
            std::uint64_t(at.z);
        const std::uint64_t key =
            cellKey * kFacings + std::uint64_t(sides == Sides::Both ? 0 : FacingOf(vertex.normal));
        const auto [found, added] = clusterOf.try_emplace(key, std::uint32_t(clusters.size()));
        if (added)
            clusters.emplace_back();
        Cluster& cluster = clusters[found->second];
        cluster.position += vertex.position * weight;
        // A sheet seen from either side is lit on the side seen, so there only the line of a normal counts.
        const bool against = sides == Sides::Both && glm::dot(cluster.normal, vertex.normal) < 0;
        cluster.normal += (against ? -vertex.normal : vertex.normal) * weight;
        cluster.color += Vec4(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a) * weight;
        cluster.weight += weight;
        vertexCluster[i] = found->second;
    }

    Mesh glance;
    glance.vertices.reserve(clusters.size());
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        const float share = 1.0F / cluster.weight;
        const Vec4 color = cluster.color * share;
        glance.vertices.push_back(
            {cluster.position * share, NormalizedOrZero(cluster.normal), Color{color.r, color.g, color.b, color.a}});
    }
    std::set<Corners> kept;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Corners corners{vertexCluster[mesh.indices[i]], vertexCluster[mesh.indices[i + 1]],
                        vertexCluster[mesh.indices[i + 2]]};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2])
            continue;
        const auto at = [&](std::uint32_t corner) { return glance.vertices[corner].position; };
        const Vec3 was = SideOf(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                                mesh.vertices[mesh.indices[i + 2]].position);
        const Vec3 now = SideOf(at(corners[0]), at(corners[1]), at(corners[2]));
        if (glm::dot(was, now) <= 0)
            continue;
        // Either side of a sheet shows, and is lit by the normal turned toward it, so a front has to agree with its
        // normals.
        const Vec3 normals = glance.vertices[corners[0]].normal + glance.vertices[corners[1]].normal +
                             glance.vertices[corners[2]].normal;
        if (sides == Sides::Both && glm::dot(now, normals) < 0)
            std::swap(corners[1], corners[2]);
        if (kept.insert(Turned(corners)).second)
            glance.indices.insert(glance.indices.end(), corners.begin(), corners.end());
    }
    return glance;
}

} // namespace engine
