/*
 * Joins, smooths and measures triangle meshes. Append bakes a matrix into the vertices it copies,
 * and DrawnOnly takes over a finished mesh and marks it.
 */
#include "engine/render/Mesh.h"

#include <glm/matrix.hpp>

namespace engine {

void Mesh::Append(const Mesh& other, const Mat4& matrix)
{
    // Read before the loop adds vertices: with 24 already here, the other mesh's index 0 becomes
    // 24.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Vertex& vertex : other.vertices)
        vertices.push_back(
            {Vec3(matrix * Vec4(vertex.position, 1)), NormalizedOrZero(normalMatrix * vertex.normal), vertex.color});

    // A negative determinant means a mirror image, which reverses the winding, so (0, 1, 2) is
    // written as (0, 2, 1).
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void Mesh::SmoothNormals()
{
    for (Vertex& vertex : vertices)
        vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, which gives the weighting.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    for (Vertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // A vertex without any triangle area around it would otherwise divide by zero.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

std::shared_ptr<const Mesh> DrawnOnly(Mesh mesh)
{
    mesh.drawnOnly = true;
    mesh.indices.shrink_to_fit();
    // Not a const object: the upload may empty its vertices.
    return std::make_shared<Mesh>(std::move(mesh));
}

Bounds Mesh::GetBounds() const
{
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Enclose(vertex.position);
    return bounds;
}

} // namespace engine
