/*
 * Drives the button that opens the plant choice. ProgressManager's count of waiting choices
 * arrives through CountChanged and decides whether the button shows, hides or pulses; a press
 * raises OnSpawn and uses up one choice, or plays a hint when the button is hidden. isActive is
 * mirrored in the manager's IsSpawnButtonVisible. The scale animations replace one another on
 * scaleTransform, and pulsing resumes from the end of Spring or Settle.
 */
#include "game/progression/panel/NewPlantButtonUI.h"

#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/score/Bounces.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/RisingNote.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/carry/MovementSystem.h"

#include <utility>

namespace game {
namespace {

constexpr int kBurst = 12;

} // namespace

void NewPlantButtonUI::SpawnNewPlant()
{
    ProgressManager& level = *ProgressManager::Instance;
    if (MovementSystem::Instance->IsBusy() || InputManager::Instance->gamePause || level.IsChoiceOpen())
        return;
    // A hidden button is only faded out and still takes presses, which get the hint instead of a
    // choice.
    if (!isActive) {
        InfoAnimation();
        return;
    }
    if (std::exchange(IsFirstClick, false))
        OnFirstClick.Raise();
    OnSpawn.Raise();
    level.MinusPlantButtonCounter();
    // notifiesCount is written only by CountChanged, so this sees the lower count only if
    // UpdateButtonCount has been raised by now.
    if (notifiesCount <= 0)
        Hide();
    else
        Settle();
}

void NewPlantButtonUI::CheckVisibility(bool silently)
{
    if (notifiesCount <= 0)
        Hide();
    else
        Show(silently);
}

void NewPlantButtonUI::OnPointerEnter(const engine::PointerEvent&)
{
    if (isActive)
        Rescale(*this, *scaleTransform, 1.4F, 0.3F);
}

void NewPlantButtonUI::OnPointerExit(const engine::PointerEvent&)
{
    if (isActive)
        Settle();
}

void NewPlantButtonUI::OnStart()
{
    ProgressManager::Instance->UpdateButtonCount.Subscribe(this, &NewPlantButtonUI::CountChanged);
    newPlantButton->OnClick.Subscribe(this, &NewPlantButtonUI::SpawnNewPlant);
    InputManager::Instance->OnNewPlant.Subscribe(this, &NewPlantButtonUI::SpawnNewPlant);
    NewScoreUI::Instance->OnMaxScoreReached.Subscribe(this, [this] { Show(/*silently=*/false); });
}

void NewPlantButtonUI::Show(bool silently)
{
    ProgressManager::Instance->IsSpawnButtonVisible = isActive = true;
    newPlantButtonCanvasGroup->alpha = 1;
    // During a pause the button still becomes visible and active, but without the ding, the spring
    // and the pulsing that follows it.
    if (InputManager::Instance->gamePause)
        return;
    if (!silently)
        SoundManager::Instance->OnDing();
    Spring(*this, *scaleTransform, [this] { particles->Emit(kBurst); }).Then([this] { StartLoopingAnimation(); });
}

void NewPlantButtonUI::Hide()
{
    // isActive has to be false before Settle, whose follow-up would otherwise start the pulsing
    // again on a hidden button.
    ProgressManager::Instance->IsSpawnButtonVisible = isActive = false;
    newPlantButtonCanvasGroup->alpha = 0;
    Settle();
}

void NewPlantButtonUI::CountChanged(int newCount)
{
    notifiesCount = newCount;
    // A single choice needs no badge, as the button itself shows it; the number appears from 2 on.
    notify->SetActive(newCount > 1);
    notifyText->text = std::to_string(newCount);
    // The bar's count can grant a choice after the button has been used up; it must not wait unseen.
    if (newCount > 0 && !isActive)
        Show(/*silently=*/true);
}

void NewPlantButtonUI::StartLoopingAnimation()
{
    // Checked when the preceding tween ends, since the button may have been hidden or used up
    // meanwhile. The pulse has no end of its own; the next Rescale or Spring stops it.
    if (isActive && notifiesCount > 0)
        Animate(*scaleTransform).ScaleTo(1.2F, 1, engine::Ease::InOutSine).Repeat(engine::Loop::BackAndForth);
}

void NewPlantButtonUI::Settle()
{
    Rescale(*this, *scaleTransform, 1, 0.1F).Then([this] { StartLoopingAnimation(); });
}

void NewPlantButtonUI::InfoAnimation()
{
    // With no plants left to unlock, a score to reach would mean nothing, so a text takes the
    // place of the count.
    const bool noneLeft = CollectionManager::Instance->IsAllPlantsSpawned();
    infoNoPlantsText->SetActive(noneLeft);
    infoCountText->SetActive(!noneLeft);
    infoCount->entity().SetActive(!noneLeft);
    infoCount->text = OutOf(NewScoreUI::Instance->GetCurrentScore(), NewScoreUI::Instance->GetCurrentMaxScore());
    info->Play();
}

} // namespace game
