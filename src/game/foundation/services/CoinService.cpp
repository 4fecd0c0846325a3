/*
 * Changes the coin balance inside the current progress record and holds no amount of its own, so a
 * save picks up the latest one. Both changes stop at the limits of int and then raise
 * OnCoinChanged.
 */
#include "game/foundation/services/CoinService.h"

#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/StoreIntergration.h"

#include <limits>

namespace game {
namespace {

constexpr int kCoinsToSpendForAchievement = 100;

/// The counters come from the save file, which may hold any number at all.
void AddWithoutOverflow(int& counter, long long amount)
{
    using Limits = std::numeric_limits<int>;
    // The sum is taken in long long: 2147483647 plus 5 stays at 2147483647 instead of overflowing.
    counter = static_cast<int>(std::clamp<long long>(counter + amount, Limits::min(), Limits::max()));
}

} // namespace

void CoinService::AddCoin(int value)
{
    AddWithoutOverflow(progressService.Progress().Coins, value);
    OnCoinChanged.Raise();
}

void CoinService::SubtractCoin(int value)
{
    PlayerProgress& progress = progressService.Progress();
    // Widened before it is negated, since the lowest int has no positive counterpart in int.
    AddWithoutOverflow(progress.Coins, -static_cast<long long>(value));
    OnCoinChanged.Raise();
    // Spending adds up across purchases: with 90 spent so far, a price of 10 reaches 100 and
    // unlocks.
    AddWithoutOverflow(progress.ACH_ExtractCoins, value);
    if (progress.ACH_ExtractCoins >= kCoinsToSpendForAchievement)
        StoreIntergration::Instance->UnlockAchievement("COINS_15", 15);
}

int CoinService::GetCoin() const
{
    return progressService.Progress().Coins;
}

} // namespace game
