/*
 * Fills the ring while a big item is held: OnUpdate adds to the fill each frame, a full ring
 * starts the item moving, and an early release passes the fill reached to the echo, which nudges
 * and fades.
 */
#include "game/room/carry/BigItemPickUpUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Picture.h"
#include "game/room/carry/MovableItem.h"

#include <algorithm>

namespace game {

namespace {

/// A nudge, as of a lid that will not come up at a tug.
constexpr float kNudgeScale = 1.08F;
constexpr float kNudgeSeconds = 0.08F;

} // namespace

void BigItemPickUpUI::StartFilling()
{
    ClearEcho();
    fillImage->fill = 0;
    entity().SetActive(true);
}

void BigItemPickUpUI::StopFilling()
{
    // Must come before the reset below, which loses the fill reached. A full ring, clamped to
    // exactly 1, leaves no echo.
    if (entity().IsActive() && fillImage->fill < 1)
        LeaveEcho(fillImage->fill);
    fillImage->fill = 0;
    entity().SetActive(false);
}

void BigItemPickUpUI::OnUpdate()
{
    fillImage->fill = std::min(fillImage->fill + engine::Time::Delta() / kFillDuration, 1.0F);
    if (fillImage->fill < 1)
        return;
    StopFilling();
    entity().FindInParents<MovableItem>()->BigItemStartMoving();
}

void BigItemPickUpUI::LeaveEcho(float reached)
{
    if (!echo)
        return;
    ClearEcho();
    echoFill->fill = reached;
    echo->SetActive(true);
    echoing = Animate(*echo)
                  .FadeTo(1, 0)
                  .ScaleTo(kNudgeScale, kNudgeSeconds, engine::Ease::InOutSine)
                  .ScaleTo(1, kNudgeSeconds * 2, engine::Ease::InOutSine)
                  .Wait(kEchoSeconds)
                  .FadeTo(0, kEchoFadeSeconds, engine::Ease::InCubic)
                  .Then([this] { echo->SetActive(false); });
}

void BigItemPickUpUI::ClearEcho()
{
    if (!echo)
        return;
    // Left running, the old tween would go on scaling and fading a newly shown echo and then hide
    // it.
    echoing.Kill();
    echo->SetLocalScale(Vec3(1));
    echo->SetActive(false);
}

} // namespace game
