/*
 * Finds the nearest triangle that a ray meets among the meshes an entity draws. Collect walks down
 * the entities, takes the ray into each one's local space and tests triangle by triangle with
 * Along, while a single DrawnHit carries the nearest distance so far through the recursion.
 */
#include "engine/render/DrawnHit.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

#include <glm/matrix.hpp>

namespace engine {

namespace {

/// How far along the local ray it meets the triangle (a, b, c), in units of the direction's length.
std::optional<float> Along(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c)
{
    constexpr float kFlat = 1e-12F;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    // Near zero when the ray runs along the triangle's plane or the triangle has no area; dividing
    // by it would give no usable result. The sign is ignored, so both faces can be hit.
    if (std::abs(determinant) < kFlat)
        return std::nullopt;
    const Vec3 fromA = origin - a;
    const float u = glm::dot(fromA, p) / determinant;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vec3 q = glm::cross(fromA, ab);
    const float v = glm::dot(direction, q) / determinant;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const float t = glm::dot(ac, q) / determinant;
    // A negative t lies behind the ray's origin.
    return t >= 0 ? std::optional(t) : std::nullopt;
}

bool IsDrawn(const MeshRenderer& renderer)
{
    // A batched renderer is disabled, but its triangles still show as part of the combined mesh,
    // and it keeps its own mesh to test.
    return renderer.mesh && !renderer.mesh->vertices.empty() && !renderer.outlinedOnly &&
           (renderer.IsEnabled() || renderer.batched);
}

void Collect(const Entity& entity, const Ray& ray, float maxDistance, DrawnHit& found)
{
    for (const MeshRenderer* renderer : entity.FindAll<MeshRenderer>()) {
        if (!IsDrawn(*renderer))
            continue;
        // Set before any triangle is tested, so a miss can be told from having nothing to test.
        found.drawsAnything = true;
        const Mat4 toLocal = glm::inverse(entity.Matrix());
        const Vec3 origin = TransformPoint(toLocal, ray.origin);
        // The 0 keeps the entity's position out of the direction. It must not be normalized: at
        // scale 2, a triangle 10 away is 5 away locally, but a unit direction shrinks to 0.5, so t
        // is still 10.
        const Vec3 direction = Vec3(toLocal * glm::vec4(ray.direction, 0));
        const Mesh& mesh = *renderer->mesh;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto t =
                Along(origin, direction, mesh.vertices[mesh.indices[i]].position,
                      mesh.vertices[mesh.indices[i + 1]].position, mesh.vertices[mesh.indices[i + 2]].position);
            // The local direction keeps the world's scale, so t is a world distance.
            if (t && *t <= maxDistance && (!found.distance || *t < *found.distance))
                found.distance = t;
        }
    }
    // Only children are checked for a collider, so the root is searched even if it has one.
    for (const Entity* child : entity.Children())
        if (child->IsActive() && !child->Find<Collider>())
            Collect(*child, ray, maxDistance, found);
}

} // namespace

DrawnHit FirstDrawnAlong(const Entity& root, const Ray& ray, float maxDistance)
{
    DrawnHit found;
    Collect(root, ray, maxDistance, found);
    return found;
}

} // namespace engine
