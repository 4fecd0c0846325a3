#pragma once

#include "engine/input/IPointerListener.h"
#include "game/room/grid/GridPiece.h"

namespace game {

/// A plant that stands on the grid. A click picks it up again.
class PlacedObject final : public engine::Component, public engine::IPointerListener {
public:
    PlacedObject(const GridPiece& piece, engine::Int2 cellPosition, int score)
        : piece(piece), cellPosition(cellPosition), score(score)
    {
    }

    /// Makes it with a puff of dust and a bounce. `position` is that of its turned corner.
    static PlacedObject& Create(Entity& parent, const GridPiece& piece, engine::Int2 cell, Vec3 position, int score);

    const GridPiece& Piece() const { return piece; }
    int GetScore() const { return score; }
    std::vector<engine::Int2> GetGridPositionList() const
    {
        return game::GetGridPositionList(piece.Size(), cellPosition, piece.dir);
    }
    void DestroySelf() const;

    void OnPointerClick(const engine::PointerEvent&) override;

private:
    GridPiece piece;
    engine::Int2 cellPosition;
    int score;
};

} // namespace game
