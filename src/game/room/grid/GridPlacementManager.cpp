/*
 * Carries a plant from the hand to the grid and back. A new plant from StartPlacingObject and one
 * lifted by TryToMoveObject both pass through TakeInHand, which fills `piece` and wakes the ghost
 * and the zone lights. From then on OnUpdate turns it or sets it down, and a successful placement
 * ends in StopPlacingObject. The check, the snapped position and the placement all read the
 * pointer through UnderPointer, so within a frame they work from the same kind of answer: a point,
 * its cell and perhaps a furniture height.
 */
#include "game/room/grid/GridPlacementManager.h"

#include "engine/core/Dice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/room/grid/GridManager.h"
#include "game/room/grid/PlacedObject.h"
#include "game/room/grid/PlacementGhost.h"
#include "game/room/grid/PlantConstructor.h"
#include "game/room/grid/SurfaceToPlace.h"
#include "game/room/grid/ZonesBacklighting.h"

#include <algorithm>
#include <utility>

namespace game {

using engine::Int2;

namespace {

constexpr float kRestSeconds = 0.5F;

// The flag is cleared before the event goes out, so a listener that leads back here does not raise
// it a second time.
void RaiseOnce(bool& isFirst, const Event<>& event)
{
    if (std::exchange(isFirst, false))
        event.Raise();
}

} // namespace

void GridPlacementManager::OnStart()
{
    gridManager->ToggleGridRenderer(false);
}

void GridPlacementManager::OnUpdate()
{
    const engine::Devices& devices = engine::Devices::Get();
    if (piece && devices.WentDown(engine::Key::MouseLeft))
        TryToPlaceObject();
    // The hand is tested again because a placement just above empties it, and the wheel may turn
    // in the same frame.
    if (piece && devices.Wheel().y != 0)
        piece->dir = devices.Wheel().y > 0 ? GetNextDir(piece->dir) : GetPreviousDir(piece->dir);
}

void GridPlacementManager::StartPlacingObject(const ObjectSO& objectSO, int ID)
{
    if (isBuilding)
        return;
    engine::Dice& dice = engine::Dice::Get();
    GridPiece fresh{.objectSO = &objectSO, .ID = ID, .dir = static_cast<Dir>(dice.Range(0, 4))};
    const auto skins = static_cast<int>(objectSO.variantsList.size());
    // A draw equal to the last skin is thrown back: with three skins and 1 used last, each 1 is
    // drawn again. With a single skin the repeat has to be accepted, or the loop would not end.
    do
        fresh.variantIndex = dice.Range(0, skins);
    while (skins > 1 && fresh.variantIndex == previousVariantIndex);
    // One index is remembered for all kinds of plant, so it also holds back the same number for a
    // different plant. The initial -1 holds back nothing.
    previousVariantIndex = fresh.variantIndex;
    fresh.potIndex = PlantConstructor::Instance->GetRandomPot(fresh.Size());
    TakeInHand(fresh);
}

void GridPlacementManager::TakeInHand(const GridPiece& taken)
{
    // The hand is filled first because the ghost reads it at once, for its position and its score,
    // and again on OnSelectedChanged to spawn the model.
    piece = taken;
    isBuilding = true;
    placementGhost->StartShowingPlacementGhost();
    zonesBacklighting->TurnOnColor(*piece->objectSO);
    OnSelectedChanged.Raise();
    RaiseOnce(IsFirstObjectSelected, OnFirstObjectSelected);
}

void GridPlacementManager::StopPlacingObject()
{
    placementGhost->StopShowingPlacementGhost();
    // The hand empties at once but isBuilding lingers, so during this rest StartPlacingObject is
    // still refused as well.
    After(kRestSeconds, [this] { isBuilding = false; });
    piece.reset();
    isMoveObject = false;
    zonesBacklighting->TurnOffColor();
    AllServices::Single<ISaveLoadService>()->SaveProgress();
}

void GridPlacementManager::TryToPlaceObject()
{
    if (!BuildCheck()) {
        OnCanNotPlaceObject.Raise();
        engine::Log::Info("Can't place here");
        return;
    }
    const Pointed pointed = UnderPointer();
    // The score has to be read now, since stopping the ghost sets it back to 0.
    const int score = placementGhost->GetPlantScore();
    const PlacedObject& placed = Place(*piece, pointed.cell, pointed.surfaceHeight.value_or(0), score);
    RegisterPlacedObjectForSaveProgress(placed.entity().Position(), score);
    // Raised before StopPlacingObject, which empties the piece and clears isMoveObject, both of
    // which the arguments read.
    OnObjectPlaced.Raise({*piece->objectSO, isMoveObject, piece->ID, score});
    RaiseOnce(IsFirstObjectPlaced, OnFirstObjectPlaced);
    StopPlacingObject();
}

// The covered cells are used without a null test, so they must all lie on the grid.
// TryToPlaceObject has that from BuildCheck; another caller must see to it.
PlacedObject& GridPlacementManager::Place(const GridPiece& placed, Int2 cell, float height, int score)
{
    PlacedObject& object = PlacedObject::Create(entity(), placed, cell, Snapped(placed, cell, height), score);
    for (const Int2& covered : object.GetGridPositionList())
        gridManager->GetGridObject(covered)->SetPlacedObject(object);
    return object;
}

// Gives back a copy of the piece with its direction, skin and pot, so a move takes up the very
// same plant. It is empty when nothing is selected.
std::optional<GridPiece> GridPlacementManager::TryToRemoveObject()
{
    const PlacedObject* object = InputManager::Instance->GetSelectedObject().Get();
    if (!object)
        return std::nullopt;
    engine::Log::Info(ToString(object->Piece().objectSO->objectName));
    OnObjectRemoved.Raise({object->GetScore()});
    object->DestroySelf();
    for (const Int2& covered : object->GetGridPositionList())
        gridManager->GetGridObject(covered)->ClearPlacedObject();
    return object->Piece();
}

// Does not ask whether the hand is full, and TakeInHand would overwrite what it holds, so callers
// check IsBuilding first, as PlacedObject does on a click.
void GridPlacementManager::TryToMoveObject()
{
    if (const std::optional<GridPiece> removed = TryToRemoveObject()) {
        RaiseOnce(IsFirstObjectMoved, OnFirstObjectMoved);
        isMoveObject = true;
        TakeInHand(*removed);
    }
}

// A cell outside the grid comes back null and fails the check, as does an empty hand. The
// furniture height is read once, at the pointer, and waives the empty-cell test for the whole
// footprint; CanBuild must still hold for each cell.
bool GridPlacementManager::BuildCheck() const
{
    const Pointed pointed = UnderPointer();
    return piece && std::ranges::all_of(GetGridPositionList(piece->Size(), pointed.cell, piece->dir), [&](Int2 cell) {
               const GridObject* place = gridManager->GetGridObject(cell);
               return place && place->CanBuild() && (gridManager->IsCellEmpty(cell) || pointed.surfaceHeight);
           });
}

Vec3 GridPlacementManager::GetMouseWorldSnappedPosition() const
{
    const Pointed pointed = UnderPointer();
    return piece ? Snapped(*piece, pointed.cell, pointed.surfaceHeight.value_or(0)) : pointed.point;
}

Quat GridPlacementManager::GetPlacedObjectRotation() const
{
    return engine::AngleAxis(piece ? GetRotationAngle(piece->dir) : 0, engine::kUp);
}

// Must come before ShowSelectedCell, which uses the clone without a test. Pair it with
// StopShowingSelectedCell, as a second start replaces the reference to the first clone.
void GridPlacementManager::StartShowingSelectedCell()
{
    selectedCellTransform = selectedCellTransformTemplate->Clone(entity());
    selectedCellTransform->SetActive(true);
}

void GridPlacementManager::ShowSelectedCell() const
{
    constexpr float kLift = 0.015F;
    constexpr float kRate = 15;
    const Pointed pointed = UnderPointer();
    const Vec3 target =
        gridManager->GetWorldPosition(pointed.cell) + engine::kUp * (pointed.surfaceHeight.value_or(0) + kLift);
    // Covers a share of the remaining way: a frame of 1/60 s gives 0.25. The clamp makes frames
    // longer than 1/15 s land on the target instead of passing it.
    selectedCellTransform->SetPosition(
        glm::mix(selectedCellTransform->Position(), target, engine::Clamp01(engine::Time::Delta() * kRate)));
}

GridPlacementManager::Pointed GridPlacementManager::UnderPointer() const
{
    Ref<Entity> surface;
    // This call fills `surface`, so it has to come before the test below; a reference left empty
    // means no furniture height.
    const Vec3 point = InputManager::Instance->GetSelectedMapPosition(surface);
    return {point, gridManager->GetCellPosition(point),
            surface ? std::optional(surface->Get<SurfaceToPlace>().topPointTransform->Position().y) : std::nullopt};
}

// The offset for the direction and size is added in cells, before the conversion to world units,
// and the height is put on top.
Vec3 GridPlacementManager::Snapped(const GridPiece& placed, Int2 cell, float height) const
{
    return gridManager->GetWorldPosition(cell + GetRotationOffset(placed.dir, placed.Size())) + engine::kUp * height;
}

// Reads the piece in hand, so it must run before StopPlacingObject empties it.
void GridPlacementManager::RegisterPlacedObjectForSaveProgress(Vec3 worldPosition, int score)
{
    currentPlant = {.worldPositionX = worldPosition.x,
                    .worldPositionY = worldPosition.y,
                    .worldPositionZ = worldPosition.z,
                    .objectSOID = piece->ID,
                    .size = {piece->Size().x, piece->Size().y},
                    .hasVariant = piece->HasVariant(),
                    .variantIndex = piece->variantIndex,
                    .score = score,
                    .floorPotIndex = piece->potIndex};
}

} // namespace game
