#include "engine/render/Glance.h"
#include "engine/model/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

int Triangles(const Mesh& mesh)
{
    return int(mesh.indices.size() / 3);
}

/// How far the glance's vertices lie from the nearest vertex of the mesh, at most.
float FarthestStray(const Mesh& mesh, const Mesh& glance)
{
    float farthest = 0;
    for (const Vertex& moved : glance.vertices) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vertex& vertex : mesh.vertices)
            nearest = std::min(nearest, glm::distance(moved.position, vertex.position));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

/// Of the triangles whose front faces against the normals of its own corners.
int TurnedAgainstTheirNormals(const Mesh& mesh)
{
    int against = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) <= 0)
            ++against;
    }
    return against;
}

TEST(Glance, AFineMeshKeepsItsShapeWithFarFewerTriangles)
{
    const Mesh ball = Shapes::Ellipsoid(Vec3(1), 48);
    const Mesh glance = Glance(ball, 8, Sides::Front);
    EXPECT_LT(Triangles(glance), Triangles(ball) / 3);
    EXPECT_GT(Triangles(glance), 50);
    // A cell is a quarter of a unit wide, and a vertex moves within its cell.
    EXPECT_LT(FarthestStray(ball, glance), 0.25F * std::sqrt(3.0F));
    for (const Vertex& vertex : glance.vertices) {
        EXPECT_NEAR(glm::length(vertex.position), 1, 0.1F);
        EXPECT_GT(glm::dot(vertex.normal, glm::normalize(vertex.position)), 0.9F);
    }
    EXPECT_EQ(TurnedAgainstTheirNormals(glance), 0);
    const Bounds before = ball.GetBounds();
    const Bounds after = glance.GetBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(after.min[axis], before.min[axis]);
        EXPECT_LE(after.max[axis], before.max[axis]);
        EXPECT_GT(after.Size()[axis], before.Size()[axis] * 0.85F);
    }
}

TEST(Glance, TheTwoFacesOfAThinWallStayApart)
{
    // Thinner than a cell, so that both faces fall into the same cells.
    const Mesh wall = Shapes::RoundedBox({2, 2, 0.02F}, 0.005F);
    const Mesh glance = Glance(wall, 6, Sides::Front);
    EXPECT_LT(Triangles(glance), Triangles(wall));
    EXPECT_EQ(TurnedAgainstTheirNormals(glance), 0);
    int front = 0;
    int back = 0;
    for (const Vertex& vertex : glance.vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4F);
        front += vertex.normal.z > 0.9F ? 1 : 0;
        back += vertex.normal.z < -0.9F ? 1 : 0;
    }
    EXPECT_GT(front, 0);
    EXPECT_GT(back, 0);
}

TEST(Glance, ASheetSeenFromBothSidesIsLitOnTheSideEachTriangleTurnsUp)
{
    // Folded flat onto itself, so that vertices whose normals point apart share cells.
    const Mesh folded = Shapes::Sheet({40, 40}, [](float u, float v) {
        const float angle = u * 1.9F * kPi;
        return Vec3(std::cos(angle), v * 2, std::sin(angle) * 0.02F);
    });
    const Mesh glance = Glance(folded, 10, Sides::Both);
    EXPECT_LT(Triangles(glance), Triangles(folded) / 4);
    EXPECT_EQ(TurnedAgainstTheirNormals(glance), 0);
}

TEST(Glance, AMeshWithNothingToMergeStaysAsItIs)
{
    const Mesh box = Shapes::RoundedBox(Vec3(1), 0);
    const Mesh glance = Glance(box, 24, Sides::Front);
    EXPECT_EQ(Triangles(glance), Triangles(box));
    EXPECT_EQ(FarthestStray(box, glance), 0);
}

} // namespace
} // namespace engine
