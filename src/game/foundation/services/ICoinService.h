#pragma once

#include "engine/core/Event.h"
#include "game/foundation/services/AllServices.h"

namespace game {

class ICoinService : public IService {
public:
    engine::Event<> OnCoinChanged;

    virtual void AddCoin(int value) = 0;
    /// Whether the player can afford it is the caller's to check.
    virtual void SubtractCoin(int value) = 0;
    virtual int GetCoin() const = 0;
};

} // namespace game
