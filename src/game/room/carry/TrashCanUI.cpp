#include "game/room/carry/TrashCanUI.h"

#include "engine/animation/Animator.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

namespace {

constexpr float kBobHeight = 0.5F;
constexpr float kBobSeconds = 1;
constexpr const char* kThrownTrigger = "Triggered";

} // namespace

void TrashCanUI::OnStart()
{
    yPosition = arrow->LocalPosition().y;
    MovementSystem::Instance->OnStartMovingTrash.Subscribe(this, &TrashCanUI::Show);
    MovementSystem::Instance->OnStopMovingItem.Subscribe(this, &TrashCanUI::Hide);
    Hide();
}

void TrashCanUI::Show()
{
    arrow->SetActive(true);
    bob = Animate(*arrow)
              .LocalMoveYTo(yPosition + kBobHeight, kBobSeconds, engine::Ease::InOutSine)
              .Repeat(engine::Loop::BackAndForth);
}

void TrashCanUI::Hide()
{
    bob.Kill();
    arrow->SetLocalPosition(engine::kUp * yPosition);
    arrow->SetActive(false);
}

void TrashCanUI::AnimateTrashCan()
{
    if (auto* animator = entity().Find<engine::Animator>())
        animator->SetTrigger(kThrownTrigger);
}

void TrashCanUI::ResetTrigger()
{
    if (auto* animator = entity().Find<engine::Animator>())
        animator->ResetTrigger(kThrownTrigger);
}

} // namespace game
