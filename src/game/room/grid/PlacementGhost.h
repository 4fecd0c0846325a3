#pragma once

#include "engine/core/Color.h"
#include "engine/physics/ITriggerListener.h"
#include "game/room/grid/ZoneReading.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentSunlight.h"

namespace game {

class SingleScoreUI;

/// The copy of the plant in hand that follows the pointer over the grid. It is tinted where the plant does not fit,
/// and shows the score that the zones there would give.
class PlacementGhost final : public engine::Component, public engine::ITriggerListener {
public:
    PlacementGhost();

    Ref<Entity> scoreTextTemplate;
    /// The child that holds the model and turns.
    Ref<Entity> placementGhostRotation;
    engine::Color color;

    Event<> OnStopShowingPlacementGhost;

    void StartShowingPlacementGhost();
    void StopShowingPlacementGhost();
    int GetPlantScore() const { return plantScore; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnContactBegin(engine::Collider& other) override;
    void OnContactStay(engine::Collider& other) override;
    void OnContactEnd(const Ref<engine::Collider>& other) override;

    void RefreshVisual();
    void UpdateMaterials() const;
    /// Moves that share of the way to where the pointer is.
    void Follow(float share) const;
    void NoteLevels(const char* contact, bool sunlightSet, bool humiditySet);
    void UpdateScore();

    ZoneReading<EnvironmentSunlight, Sunlight> sunlight;
    ZoneReading<EnvironmentHumidity, Humidity> humidity;
    Ref<Entity> visual;
    Ref<SingleScoreUI> singleScoreUI;
    int plantScore = 0;
};

} // namespace game
