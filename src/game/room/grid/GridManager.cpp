/*
 * Converts between world positions and grid cells, and at start builds a label and a GridObject
 * for each cell and one mesh for the lines. The cell count follows from the plane's scale, and
 * half of it lies on each side of the origin, so cell numbers also run negative. Cells taken by
 * the room come from floorSurface and are kept apart from the objects placed in each GridObject.
 */
#include "game/room/grid/GridManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/room/grid/BaseSurface.h"

#include <algorithm>

namespace game {

using engine::Int2;

namespace {

/// Just clear of the floor.
constexpr float kOffsetY = 0.04F;
constexpr float kLineHalfWidth = 0.015F;

// Adds a flat strip of two triangles. `from` must not lie beyond `to` on x or z. The half width is
// added at the ends as well, so that the border lines meet in full corners.
void AddLine(engine::Mesh& mesh, Vec3 from, Vec3 to)
{
    // Indices count from the vertices already in the mesh: the second strip starts at 4.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 low = from - kLineHalfWidth;
    const Vec3 high = to + kLineHalfWidth;
    for (const Vec2& corner : {Vec2(low.x, low.z), Vec2(low.x, high.z), Vec2(high.x, high.z), Vec2(high.x, low.z)})
        mesh.vertices.push_back({{corner.x, kOffsetY, corner.y}, engine::kUp, {}});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(first + corner);
}

} // namespace

void GridManager::OnStart()
{
    // Ten cells along an axis give a half of 5, and so cells -5 to 4.
    const Int2 half = GetGridCellsAmount() / 2;
    for (int x = -half.x; x < half.x; ++x)
        for (int z = -half.y; z < half.y; ++z) {
            Entity& label = debugTextTemplate->Clone(*debugUI);
            // Moves from the cell's corner to its middle; the y of the cell size runs along the
            // world's z.
            label.SetPosition(GetWorldPosition({x, z}) + Vec3(gridCellSize.x / 2, kOffsetY, gridCellSize.y / 2));
            label.SetActive(true);
            gridObjectsList.emplace_back(Int2(x, z), label.FindInChildren<engine::Label>());
        }
    DrawLines();
}

Int2 GridManager::GetCellPosition(Vec3 worldPosition) const
{
    // Floors rather than truncates: with cells of size 1, x = -0.5 belongs to cell -1, while
    // truncation would put it in cell 0.
    return glm::floor(Vec2(worldPosition.x, worldPosition.z) / gridCellSize);
}

Vec3 GridManager::GetWorldPosition(Int2 cell) const
{
    const Vec2 corner = Vec2(cell) * gridCellSize;
    return {corner.x, 0, corner.y};
}

Int2 GridManager::gridSize() const
{
    // A plane scaled by 1.5 with a default of 10 is 15 units long; rounding absorbs float error in
    // the scale.
    return glm::round(Vec2(gridPlane->LocalScale().x, gridPlane->LocalScale().z) * Vec2(defaultScale));
}

GridObject* GridManager::GetGridObject(Int2 cell)
{
    // A linear search over all cells. The pointer leads into the vector, so it holds only as long
    // as the list does not grow; OnStart fills it.
    const auto found = std::ranges::find(gridObjectsList, cell, &GridObject::GetCellPosition);
    return found == gridObjectsList.end() ? nullptr : &*found;
}

bool GridManager::IsCellEmpty(Int2 cell) const
{
    return std::ranges::count(floorSurface->GetOccupiedCells(), cell) == 0;
}

void GridManager::ToggleGridRenderer(bool shown) const
{
    gridRenderer->SetEnabled(shown);
}

void GridManager::DrawLines() const
{
    // The loops below include the upper end, because ten cells need eleven lines.
    const Int2 half = GetGridCellsAmount() / 2;
    auto lines = std::make_shared<engine::Mesh>();
    for (int x = -half.x; x <= half.x; ++x)
        AddLine(*lines, GetWorldPosition({x, -half.y}), GetWorldPosition({x, half.y}));
    for (int z = -half.y; z <= half.y; ++z)
        AddLine(*lines, GetWorldPosition({-half.x, z}), GetWorldPosition({half.x, z}));
    gridRenderer->mesh = std::move(lines);
}

} // namespace game
