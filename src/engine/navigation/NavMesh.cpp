#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>

namespace engine {
namespace {

/// The side of a cell of the field that the free floor is found in, in units.
constexpr float kCell = 0.2F;
/// The floor is laid at height 0, in a field this many cells high.
constexpr int kFieldCells = 10;
/// Free patches of fewer cells are dropped: a walker could stand there but not move.
constexpr int kSmallestIsland = 25;
/// How far the outline of a free patch may stray from the edge of its cells, in units.
constexpr float kOutlineError = 1.1F;
constexpr int kMostSearchNodes = 1024;
constexpr int kLongestPath = 256;
/// Half the box round a point in which the nearest place on the mesh is looked for, in units.
constexpr float kSearchReach[] = {8, 2, 8};

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using Outline = std::array<Vec3, 4>;

/// Clockwise from above. A tilted box or a sphere is taken by its bounds.
Outline OutlineOf(const Solid& solid)
{
    const bool upright = solid.radius == 0 && (solid.rotation * kUp).y > 0.99F;
    const Vec3 half = upright ? solid.halfExtents : solid.GetBounds().Extents();
    Outline corners{Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)};
    for (Vec3& corner : corners) {
        // Never thinner than a cell, or it could slip between two of them.
        corner = solid.center + (upright ? solid.rotation : Quat()) * (corner * glm::max(half, Vec3(kCell)));
        corner.y = 0;
    }
    return corners;
}

Owned<rcCompactHeightfield> FreeCells(rcContext& context, const NavMesh::Plan& plan)
{
    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Bounds bounds;
    for (const Solid& solid : plan.ground)
        bounds.Enclose(solid.GetBounds());
    bounds.min.y = -kCell / 2;
    bounds.max.y = kFieldCells * kCell;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCell, &width, &depth);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, kCell, kCell))
        return {nullptr, rcFreeCompactHeightfield};
    for (const Solid& solid : plan.ground) {
        const Outline corners = OutlineOf(solid);
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, RC_WALKABLE_AREA, *field);
        rcRasterizeTriangle(&context, &corners[0].x, &corners[2].x, &corners[3].x, RC_WALKABLE_AREA, *field);
    }
    if (!rcBuildCompactHeightfield(&context, kFieldCells, 1, *field, *cells))
        return {nullptr, rcFreeCompactHeightfield};
    for (const Solid& solid : plan.obstacles) {
        const Outline corners = OutlineOf(solid);
        rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()), bounds.min.y, bounds.max.y,
                             RC_NULL_AREA, *cells);
    }
    rcErodeWalkableArea(&context, static_cast<int>(std::ceil(plan.radius / kCell)), *cells);
    return cells;
}

bool BuildPolygons(const NavMesh::Plan& plan, rcPolyMesh& polygons)
{
    rcContext context(false);
    const auto cells = FreeCells(context, plan);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    return cells && rcBuildRegionsMonotone(&context, *cells, 0, kSmallestIsland, 0) &&
           rcBuildContours(&context, *cells, kOutlineError, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

bool Fill(dtNavMesh& mesh, const rcPolyMesh& polygons)
{
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = walkable.data();
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = tile.ch = kCell;
    tile.walkableClimb = kFieldCells * kCell;
    unsigned char* bytes = nullptr;
    int size = 0;
    return dtCreateNavMeshData(&tile, &bytes, &size) && dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA));
}

} // namespace

struct NavMesh::Data {
    /// 0 when nothing is near; else the point has been moved onto the polygon.
    dtPolyRef Snap(Vec3& point) const
    {
        const Vec3 wanted(point.x, 0, point.z);
        dtPolyRef polygon = 0;
        query.findNearestPoly(&wanted.x, kSearchReach, &filter, &polygon, &point.x);
        return polygon;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const Plan& plan) : height(plan.height), data(std::make_unique<Data>())
{
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (plan.ground.empty() || !BuildPolygons(plan, *polygons) || !Fill(data->mesh, *polygons) ||
        dtStatusFailed(data->query.init(&data->mesh, kMostSearchNodes)))
        data.reset();
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const
{
    if (!data || !data->Snap(point))
        return std::nullopt;
    return Vec3(point.x, height, point.z);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const
{
    if (!data)
        return {};
    const dtPolyRef first = data->Snap(from);
    const dtPolyRef last = data->Snap(to);
    std::array<dtPolyRef, kLongestPath> corridor{};
    int length = 0;
    if (!first || !last ||
        dtStatusFailed(
            data->query.findPath(first, last, &from.x, &to.x, &data->filter, corridor.data(), &length, kLongestPath)))
        return {};

    std::vector<Vec3> corners(kLongestPath);
    int count = 0;
    data->query.findStraightPath(&from.x, &to.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                                 kLongestPath);
    corners.resize(count);
    for (Vec3& corner : corners)
        corner.y = height;
    return corners;
}

} // namespace engine
