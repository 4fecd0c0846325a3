/*
 * Keeps the camera at an offset from the focus and looking back at it. Approach moves the stored
 * focus and yaw part of the way to the target's in each late update, then rebuilds position and
 * rotation from them. The view queries bypass that state and compute straight from the target.
 */
#include "game/foundation/camera/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

/// World units or degrees. Coming to a full stop lets the renderer keep what it has drawn.
constexpr float kCloseEnough = 0.001F;

} // namespace

void FollowCamera::OnCreate()
{
    Approach(1);
}

void FollowCamera::OnLateUpdate()
{
    // The gap shrinks by the same factor per second at any frame rate: with damping 0.07, a 0.016
    // s frame closes about 0.2 of it.
    Approach(damping > 0 ? 1 - std::exp(-engine::Time::Delta() / damping) : 1);
}

engine::View FollowCamera::SettledView() const
{
    return ViewWithLead(lead);
}

engine::View FollowCamera::RestingView() const
{
    return ViewWithLead(leadGoal ? leadGoal() : lead);
}

engine::View FollowCamera::ViewWithLead(Vec3 led) const
{
    const Vec3 offset = engine::AngleAxis(target->Euler().y, engine::kUp) * followOffset;
    return {target->Position() + led + offset, engine::LookRotation(-offset),
            entity().Get<engine::Camera>().fieldOfView, engine::Screen::Size()};
}

void FollowCamera::Approach(float share)
{
    const Vec3 wantedFocus = target->Position() + lead;
    const float wantedYaw = target->Euler().y;
    const float turn = engine::DeltaAngle(yaw, wantedYaw);
    focus = glm::distance(focus, wantedFocus) < kCloseEnough ? wantedFocus : glm::mix(focus, wantedFocus, share);
    yaw = std::abs(turn) < kCloseEnough ? wantedYaw : yaw + turn * share;

    const Vec3 offset = engine::AngleAxis(yaw, engine::kUp) * followOffset;
    entity().SetPosition(focus + offset);
    entity().SetRotation(engine::LookRotation(-offset));
}

} // namespace game
