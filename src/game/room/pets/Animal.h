#pragma once

#include "game/foundation/EngineNames.h"

#include <optional>

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace game {

/// A pet's body: it plays numbered modes on the Animator beside it, and lets its NavAgent move only on its feet.
class Animal final : public engine::Component {
public:
    static constexpr int kNoMode = 0;
    static constexpr int kAlertMode = 4008;
    static constexpr int kFirstSleepMode = 5001;
    static constexpr int kLastSleepMode = 5003;

    static bool IsSleepMode(int mode) { return mode >= kFirstSleepMode && mode <= kLastSleepMode; }

    /// Refused, with false, while another mode plays or when there is no such mode.
    bool ActivateMode(int mode);
    /// Interrupts whatever plays. kNoMode stands the animal up.
    bool ForceActivateMode(int mode);
    int ActiveMode() const { return activeMode; }
    /// Hops into a bed that stands beside it, unless a pet lies there already, and says whether it does. If the bed
    /// is taken away, the pet is left on the floor.
    bool ClimbInto(Entity& newBed);
    /// Being stroked, or stretching after a sleep: not to be hurried.
    bool IsBusy() const;

    /// Also when a sleeper rolls over into another sleep mode.
    Event<int> OnModeStarted;
    /// It has been told to get up, and will when its animator's "CanExitSleep" allows.
    Event<> OnWaking;

private:
    void OnCreate() override;
    void OnStart() override { floorHeight = entity().Position().y; }
    void OnLateUpdate() override;

    Ref<engine::Animator> animator;
    Ref<engine::NavAgent> agent;
    Ref<Entity> bed;
    std::optional<Vec3> bedPlace;
    float floorHeight = 0;
    int activeMode = kNoMode;
};

} // namespace game
