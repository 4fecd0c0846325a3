#pragma once

#include "game/room/grid/GridObject.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace game {

class BaseSurface;

/// The square grid on the floor, centred on the origin. A cell is named by its x and z.
class GridManager final : public engine::Component {
public:
    static inline Ref<GridManager> Instance;

    /// Its x and z scale, times `defaultScale`, give the grid's extent.
    Ref<Entity> gridPlane;
    /// Gets the grid's lines as its mesh. It lies at the origin, unscaled.
    Ref<engine::MeshRenderer> gridRenderer;
    Vec2 gridCellSize{1};
    engine::Int2 defaultScale{10};
    /// A hidden label, and the parent of its copies.
    Ref<Entity> debugTextTemplate;
    Ref<Entity> debugUI;
    Ref<BaseSurface> floorSurface;

    engine::Int2 GetCellPosition(Vec3 worldPosition) const;
    /// The cell's corner, on the ground.
    Vec3 GetWorldPosition(engine::Int2 cell) const;
    engine::Int2 gridSize() const;
    engine::Int2 GetGridCellsAmount() const { return Vec2(gridSize()) / gridCellSize; }
    /// Null outside the grid.
    GridObject* GetGridObject(engine::Int2 cell);
    /// Nothing of the room's own stands on it.
    bool IsCellEmpty(engine::Int2 cell) const;

    void ToggleGrid(bool shown) const { gridPlane->SetActive(shown); }
    void ToggleGridRenderer(bool shown) const;
    void ToggleDebugUI(bool shown) const { debugUI->SetActive(shown); }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void DrawLines() const;

    std::vector<GridObject> gridObjectsList;
};

} // namespace game
