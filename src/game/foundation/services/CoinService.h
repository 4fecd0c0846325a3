/*
 * Implements the coin service on top of the progress record. It keeps a reference to the progress
 * service, which must therefore outlive it.
 */
#pragma once

#include "game/foundation/services/ICoinService.h"

namespace game {

class IPersistentProgressService;

class CoinService final : public ICoinService {
public:
    explicit CoinService(IPersistentProgressService& progressService) : progressService(progressService) {}

    void AddCoin(int value) override;
    void SubtractCoin(int value) override;
    int GetCoin() const override;

private:
    IPersistentProgressService& progressService;
};

} // namespace game
