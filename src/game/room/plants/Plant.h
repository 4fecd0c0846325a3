#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Solid.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/room/carry/Carriable.h"

#include <vector>

namespace game {

class InstallationEffect;

/// A plant in its pot. It reads its sunlight and humidity from the zones that it touches, and knows its score.
class Plant final : public Carriable, public engine::ITriggerListener {
public:
    struct Pot {
        const engine::Model& model;
        int index; ///< In its list.
    };
    struct OnEnvironmentChangedEventArgs {
        Sunlight sunlight;
        Humidity humidity;
    };

    static constexpr int EnvironmentBonusPoints = 5;
    /// Friends and enemies count within this distance.
    static constexpr float DISTANCE = 2;

    Plant() : Carriable(PlacementCheck::kPlant) {}

    /// Clones the template under `plantParent` and plants the skin in it, or the plant's own model if it has no skins.
    static Plant& Create(const ObjectSO& objectSO, const Entity& plantTemplate, int variantIndex, const Pot& floorPot,
                         const Pot& wallPot, int ID, Entity& plantParent);

    /// The zones that a plant with that body, standing at `foot`, would take its levels from: those it touches on its
    /// own floor, and that no wall keeps from it.
    static std::vector<engine::Collider*> ZonesAt(const engine::Solid& body, Vec3 foot);
    /// The levels that a plant with that body would find, standing at `foot`.
    static OnEnvironmentChangedEventArgs EnvironmentAt(const engine::Solid& body, Vec3 foot);

    /// Has a Collider that takes the clicks on the leaves.
    Ref<Entity> foliage;
    Ref<InstallationEffect> installationEffect;

    const ObjectSO* objectSO = nullptr;
    PlantSize plantSize = PlantSize::None;
    /// As last worked out.
    int score = 0;

    Event<OnEnvironmentChangedEventArgs> OnEnvironmentChanged;

    /// Where it stands or, while it is carried, where it would stand if it were set down now. Its levels and its
    /// neighbours are taken from there, so that what a carried plant shows is what it gets.
    Vec3 Foot() const;
    /// Reads its levels from the zones that its body would touch at its foot.
    void SenseZones();

    /// Works it out afresh.
    int GetScore();
    /// From its neighbours, the carried plant included; may be negative.
    int BonusPoints() const;
    /// One plant's share of that: nothing from one that is too far away.
    int PointsFrom(const Plant& neighbour) const;
    /// What it would get from that plant if the two stood close together.
    int PointsBeside(const Plant& neighbour) const;
    int NeedsMet() const;
    bool PlantHasBonusStar() const { return BonusPoints() > 0; }
    /// One for each need that is met, and one for good neighbours.
    int GetStars() const;
    Sunlight GetSunlight() const { return sunlight; }
    Humidity GetHumidity() const { return humidity; }

    const ObjectSO& GetObjectSO() const { return *objectSO; }
    /// Of its skin, if it has one.
    const std::string& GetGUID() const { return itemGUID; }
    bool GetHasVariant() const { return !objectSO->variantsList.empty(); }
    int GetVariantIndex() const { return variantIndex; }
    int GetFloorPotIndex() const { return floorPotIndex; }
    int GetWallPotIndex() const { return wallPotIndex; }
    int GetID() const { return ID; }
    /// From its foot to its top.
    float Height() const;

    bool IsWallPlant() const { return wallPlant; }
    bool CanHang() const { return plantSize != PlantSize::Big; }
    void ChangePot(bool plantOnWall);
    /// Puts a saved plant back, in its wall pot if it hung on a wall.
    void SettleAt(Vec3 position, float yaw);
    /// Shows or hides it with its floor. A hidden plant keeps its levels.
    void Toggle(bool visible);

    void StopMoving() override;

private:
    void OnContactBegin(engine::Collider&) override { SenseZones(); }
    void OnContactEnd(const Ref<engine::Collider>&) override { SenseZones(); }
    bool IsHanging() const override { return wallPlant; }

    void ShowPot();

    Ref<Entity> plantVisual, floorPot, wallPot;
    engine::Bounds plantBounds, floorPotBounds, wallPotBounds;
    Sunlight sunlight = Sunlight::Low;
    Humidity humidity = Humidity::Low;
    int variantIndex = 0;
    int floorPotIndex = 0;
    int wallPotIndex = 0;
    int ID = -1;
    bool wallPlant = false;
};

} // namespace game
