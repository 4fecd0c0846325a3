/*
 * Turns the current finger positions into a camera request. Read picks the case by the number of
 * fingers: two or more go to PinchOrTwist, one goes to Pan if panning is allowed. Each case clears
 * the other's state, so a gesture starts anew after a switch between one finger and two.
 */
#include "game/foundation/input/TouchGestures.h"

#include "engine/input/Devices.h"
#include "engine/render/Camera.h"
#include "game/foundation/camera/CameraMovement.h"

namespace game {
namespace {

// A twist of so many degrees weighs as much as a pinch of so many pixels.
constexpr float kTwistUnit = 30;
constexpr float kPinchUnit = 200;
constexpr float kZoomPerPixel = 0.01F;
constexpr float kTurnPerDegree = 0.5F;

} // namespace

TouchGestures::Request TouchGestures::Read(bool mayPan)
{
    const std::vector<engine::Finger>& fingers = engine::Devices::Get().Fingers();
    if (fingers.size() >= 2) {
        groundDown.reset();
        const Vec2 span = fingers[0].position - fingers[1].position;
        // Taking each finger's delta back out gives the previous span: (p0 - d0) - (p1 - d1).
        return PinchOrTwist(span, span - fingers[0].delta + fingers[1].delta);
    }
    twoFingers.reset();
    if (!fingers.empty() && mayPan && CameraMovement::Instance)
        return Pan(fingers[0].position);
    groundDown.reset();
    return {};
}

TouchGestures::Request TouchGestures::Pan(Vec2 finger)
{
    const engine::Ray ray = engine::Camera::Main->ScreenPointToRay(finger);
    // A ray that does not descend never meets the ground.
    if (ray.direction.y >= 0)
        return {};
    if (!groundDown)
        groundDown = ray.AtHeight(CameraMovement::Instance->entity().Position().y);
    // The grabbed point minus the point now under the finger: grabbed at x = 5 and now over x = 3,
    // the pan is +2.
    const Vec3 offset = *groundDown - ray.AtHeight(groundDown->y);
    return {.pan = Vec2(offset.x, offset.z)};
}

TouchGestures::Request TouchGestures::PinchOrTwist(Vec2 span, Vec2 previousSpan)
{
    TwoFingers& gesture = twoFingers ? *twoFingers : twoFingers.emplace(TwoFingers{span});
    const float twist = std::abs(engine::SignedAngle(span, gesture.spanDown)) / kTwistUnit;
    const float pinch = std::abs(glm::length(span) - glm::length(gesture.spanDown)) / kPinchUnit;
    // Maxima, so easing back does not lower a weight: a twist of 15 degrees weighs 0.5 and beats a
    // pinch of 60 pixels at 0.3.
    gesture.angleMax = std::max(gesture.angleMax, twist);
    gesture.pinchMax = std::max(gesture.pinchMax, pinch);

    if (gesture.pinchMax > gesture.angleMax)
        return {.zoom = (glm::length(span) - glm::length(previousSpan)) * kZoomPerPixel};
    if (gesture.angleMax > gesture.pinchMax)
        return {.turn = engine::SignedAngle(span, previousSpan) * kTurnPerDegree};
    return {};
}

} // namespace game
