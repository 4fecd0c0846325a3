#pragma once

#include "game/foundation/EngineNames.h"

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
    /// Being stroked, or stretching after a sleep: not to be hurried.
    bool IsBusy() const;

    /// Also when a sleeper rolls over into another sleep mode.
    Event<int> OnModeStarted;
    /// It has been told to get up, and will when its animator's "CanExitSleep" allows.
    Event<> OnWaking;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<engine::Animator> animator;
    Ref<engine::NavAgent> agent;
    int activeMode = kNoMode;
};

} // namespace game
