#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Label;
}

namespace game {

/// The player's coins on the screen. It jolts when a coin flies in and when a purchase is refused.
class CoinCounterUI final : public engine::Component {
public:
    static inline Ref<CoinCounterUI> Instance;

    /// Optional.
    Ref<engine::Label> coinText;

    void CoinsNotEnough();

private:
    void OnCreate() override;
    void OnStart() override;

    void UpdateCoinText() const;
    void CoinArrived();
    void TriggerCounter();
};

} // namespace game
