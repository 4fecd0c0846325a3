#pragma once

#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

class EnvironmentZone;

/// Knows the room's fixed zones: those that are active below it when it is created.
class EnvironmentManager final : public engine::Component {
public:
    static inline Ref<EnvironmentManager> Instance;

    // Shown decals stay until they are hidden here.
    void ShowSunlight();
    void ShowHumidity();
    void HideSunlight();
    void HideHumidity();
    void SwitchFirstFloorEnvironments(bool turnOn) { ToggleEnvironment(/*secondFloor=*/false, turnOn); }
    void SwitchSecondFloorEnvironments(bool turnOn) { ToggleEnvironment(/*secondFloor=*/true, turnOn); }

private:
    void OnCreate() override;
    void ToggleEnvironment(bool secondFloor, bool turnOn);

    std::vector<Ref<EnvironmentZone>> sunlights;
    std::vector<Ref<EnvironmentZone>> humidities;
};

} // namespace game
