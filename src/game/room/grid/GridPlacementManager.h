#pragma once

#include "game/foundation/save/ProgressRecords.h"
#include "game/foundation/services/ISavedProgress.h"
#include "game/room/grid/GridPiece.h"

#include <optional>

namespace game {

class GridManager;
class PlacedObject;
class PlacementGhost;
class ZonesBacklighting;

/// The other way of placing plants: cell by cell, in quarter turns. While one is in the hand, the left mouse button
/// sets it down and the wheel turns it.
class GridPlacementManager final : public engine::Component, public ISavedProgress {
public:
    struct OnObjectPlacedEventArgs {
        const ObjectSO& objectSO;
        bool isMoveObject;
        int ID;
        int plantScore;
    };
    struct OnObjectRemovedEventArgs {
        int score;
    };

    static inline Ref<GridPlacementManager> Instance;

    Ref<GridManager> gridManager;
    Ref<PlacementGhost> placementGhost;
    Ref<Entity> selectedCellTransformTemplate;
    Ref<ZonesBacklighting> zonesBacklighting;

    Event<const OnObjectPlacedEventArgs&> OnObjectPlaced;
    Event<OnObjectRemovedEventArgs> OnObjectRemoved;
    Event<> OnSelectedChanged, OnCanNotPlaceObject;
    /// Once each.
    Event<> OnFirstObjectSelected, OnFirstObjectPlaced, OnFirstObjectMoved;

    /// Takes a new plant in hand, with a random skin and pot. Ignored while another is being placed.
    void StartPlacingObject(const ObjectSO& objectSO, int ID);
    void StopPlacingObject();
    void TryToPlaceObject();
    /// Takes the plant under the pointer off the grid.
    std::optional<GridPiece> TryToRemoveObject();
    void TryToMoveObject();
    /// Puts a plant on the grid without a check, as a scene does with those that it starts with.
    PlacedObject& Place(const GridPiece& placed, engine::Int2 cell, float height, int score);

    /// Whether the plant in hand fits where the pointer is.
    bool BuildCheck() const;
    /// Stays true for half a second after a placement, so that its click picks nothing up.
    bool IsBuilding() const { return isBuilding; }
    const std::optional<GridPiece>& InHand() const { return piece; }
    Vec3 GetMouseWorldSnappedPosition() const;
    Quat GetPlacedObjectRotation() const;
    /// The last placement, in the form of the save. It is not added to the save.
    const InfoForPlantConstructor& CurrentPlant() const { return currentPlant; }

    void StartShowingSelectedCell();
    void ShowSelectedCell() const;
    void StopShowingSelectedCell() const { selectedCellTransform->Destroy(); }

    // The grid is not kept from one visit to the next.
    void LoadProgress(const PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}

private:
    struct Pointed {
        Vec3 point;
        engine::Int2 cell;
        /// Of the furniture top under the pointer, if there is one.
        std::optional<float> surfaceHeight;
    };

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    void TakeInHand(const GridPiece& taken);
    Pointed UnderPointer() const;
    Vec3 Snapped(const GridPiece& placed, engine::Int2 cell, float height) const;
    void RegisterPlacedObjectForSaveProgress(Vec3 worldPosition, int score);

    std::optional<GridPiece> piece;
    bool isBuilding = false;
    bool isMoveObject = false;
    int previousVariantIndex = -1;
    Ref<Entity> selectedCellTransform;
    InfoForPlantConstructor currentPlant;
    bool IsFirstObjectSelected = true;
    bool IsFirstObjectPlaced = true;
    bool IsFirstObjectMoved = true;
};

} // namespace game
