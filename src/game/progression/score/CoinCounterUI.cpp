/*
 * Shows the coin total and jolts when a coin arrives or a purchase is refused. The text follows
 * the coin service's change event, while the jolt follows the flying coins, so the two need not
 * coincide.
 */
#include "game/progression/score/CoinCounterUI.h"

#include "engine/ui/Label.h"
#include "game/foundation/services/ICoinService.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/score/Bounces.h"
#include "game/progression/score/CoinParticlesManagerUI.h"

namespace game {

void CoinCounterUI::CoinsNotEnough()
{
    SoundManager::Instance->OnCoinsNotEnough();
    TriggerCounter();
}

void CoinCounterUI::OnCreate()
{
    Instance = this;
    AllServices::Single<ICoinService>()->OnCoinChanged.Subscribe(this, &CoinCounterUI::UpdateCoinText);
}

void CoinCounterUI::OnStart()
{
    // The event reports only changes, so the starting amount is written here.
    UpdateCoinText();
    // A scene may have no flying coins; the counter then still follows the total.
    if (CoinParticlesManagerUI::Instance)
        CoinParticlesManagerUI::Instance->OnCoinHitCounter.Subscribe(this, &CoinCounterUI::CoinArrived);
}

void CoinCounterUI::UpdateCoinText() const
{
    if (coinText)
        coinText->text = std::to_string(AllServices::Single<ICoinService>()->GetCoin());
}

void CoinCounterUI::CoinArrived()
{
    // With the jolt's own that makes three chimes at once: a coin rings out over a point.
    SoundManager::Instance->OnRecievePoints();
    SoundManager::Instance->OnRecievePoints();
    TriggerCounter();
}

void CoinCounterUI::TriggerCounter()
{
    SoundManager::Instance->OnRecievePoints();
    Bump(*this, entity());
}

} // namespace game
