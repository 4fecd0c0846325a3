#include "support/SimulatedPointer.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/carry/MovementSystem.h"
#include "support/TestHost.h"

namespace support {

namespace {

using namespace engine;

constexpr float kCameraSettles = 0.4F;

bool IsOnScreen(Vec2 point)
{
    constexpr float kMargin = 4;
    return Area{Vec2(0), Screen::Size()}.Grown(-kMargin).Contains(point);
}

/// The middle of an area first, then points further and further out.
std::optional<Vec2> SearchArea(const Area& area, const std::function<bool(Vec2)>& suits)
{
    constexpr int kRings = 6;
    for (int ring = 0; ring < kRings; ++ring)
        for (int x = -ring; x <= ring; ++x)
            for (int y = -ring; y <= ring; ++y) {
                const Vec2 point = area.Center() + area.Size() / 2.0F * Vec2(x, y) / float(kRings);
                if (std::max(std::abs(x), std::abs(y)) == ring && IsOnScreen(point) && suits(point))
                    return point;
            }
    return std::nullopt;
}

Area ScreenAreaOf(const Entity& target)
{
    if (Rect* rect = target.Find<Rect>())
        return rect->ScreenArea();
    Bounds box{target.Position(), target.Position()};
    if (const Collider* collider = target.FindInChildren<Collider>())
        box = collider->WorldBounds();
    Area area{Vec2(Rect::kUnlimited), Vec2(-Rect::kUnlimited)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 point =
            Camera::Main->WorldToScreen(box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

} // namespace

void SimulatedPointer::MoveTo(Vec2 point)
{
    if (device == PointerDevice::Mouse)
        host.input.MoveMouse(point);
    else if (device == PointerDevice::Gamepad)
        host.input.SteerPointer(point);
    else if (down)
        host.input.MoveFinger(point);
}

void SimulatedPointer::Down(Vec2 point)
{
    MoveTo(point);
    if (IsFinger())
        host.input.FingerDown(point);
    else
        host.input.Hold(device == PointerDevice::Mouse ? Key::MouseLeft : Key::PadSouth);
    down = true;
}

void SimulatedPointer::Up()
{
    if (IsFinger())
        host.input.FingerUp();
    else
        host.input.Release(device == PointerDevice::Mouse ? Key::MouseLeft : Key::PadSouth);
    down = false;
}

void SimulatedPointer::ClickAt(Vec2 point)
{
    Down(point);
    Up();
}

void SimulatedPointer::PressSecondary()
{
    if (!IsFinger())
        host.input.Press(device == PointerDevice::Mouse ? Key::MouseRight : Key::PadEast);
}

std::optional<Vec2> SimulatedPointer::VisiblePoint(const Entity& target)
{
    const auto reaches = [&](Vec2 point) {
        const Entity* hit = PointerRouter::Get().HitAt(point);
        return hit && hit->IsWithin(target);
    };
    // A stick may stop a pixel short.
    return SearchArea(ScreenAreaOf(target), [&](Vec2 point) {
        return reaches(point) && reaches(point + Vec2(2, 0)) && reaches(point - Vec2(2, 0)) &&
               reaches(point + Vec2(0, 2)) && reaches(point - Vec2(0, 2));
    });
}

bool SimulatedPointer::IsClear(Vec2 point)
{
    return IsOnScreen(point) && Interface::Get().Raycast(point).empty();
}

std::optional<Vec2> SimulatedPointer::EmptyPoint()
{
    return SearchArea({Vec2(0), Screen::Size()}, [](Vec2 point) { return !PointerRouter::Get().HitAt(point); });
}

bool SimulatedPointer::LookFor(Vec3 place, const std::function<bool()>& isSeen)
{
    constexpr int kPans = 8;
    constexpr int kTurns = 5;
    // With something in the hand, a finger on the screen would set it down.
    if (IsFinger() && game::MovementSystem::Instance->isMoving)
        return isSeen();
    for (int step = 0; step < kPans + 3 * kTurns && !isSeen(); ++step) {
        // The camera takes no orders while the pointer is on the interface.
        if (const auto empty = EmptyPoint(); empty && !IsClear(Devices::Get().PointerPosition()))
            MoveTo(*empty);
        if (step < kPans)
            Pan(place);
        else
            Turn(step < kPans + kTurns);
        host.Wait(kCameraSettles);
    }
    return isSeen();
}

void SimulatedPointer::Pan(Vec3 place)
{
    constexpr int kFrames = 4;
    const Vec3 rig = game::CameraMovement::Instance->entity().Position();
    const Vec3 ground = Camera::Main->ScreenPointToRay(Camera::Main->WorldToScreen(place)).AtHeight(rig.y);
    const Vec2 way = NormalizedOrZero(Vec2(ground.x - rig.x, ground.z - rig.z));
    if (device == PointerDevice::Gamepad) {
        host.input.TiltRightStick(way);
        host.Step(kFrames);
        host.input.TiltRightStick(Vec2(0));
    } else if (device == PointerDevice::Mouse) {
        const Key key =
            std::abs(way.x) > std::abs(way.y) ? (way.x > 0 ? Key::D : Key::A) : (way.y > 0 ? Key::W : Key::S);
        host.input.Hold(key);
        host.Step(kFrames);
        host.input.Release(key);
    } else if (const auto from = EmptyPoint()) {
        constexpr float kSwipe = 150;
        const Vec2 onScreen =
            NormalizedOrZero(Vec2(Camera::Main->WorldToScreen(ground) - Camera::Main->WorldToScreen(rig)));
        host.input.Swipe(*from, *from - onScreen * kSwipe);
    }
}

void SimulatedPointer::Turn(bool left)
{
    constexpr int kFrames = 10;
    if (!IsFinger()) {
        const Key key = device == PointerDevice::Mouse ? (left ? Key::Q : Key::E)
                                                       : (left ? Key::PadLeftTrigger : Key::PadRightTrigger);
        host.input.Hold(key);
        host.Step(kFrames);
        host.input.Release(key);
    } else if (const auto pivot = EmptyPoint()) {
        constexpr float kSpan = 60;
        constexpr float kRadiansPerFrame = 0.035F;
        host.input.FingerDown(*pivot, 0);
        host.input.FingerDown(*pivot + Vec2(kSpan, 0), 1);
        for (int frame = 1; frame <= kFrames; ++frame) {
            const float angle = (left ? kRadiansPerFrame : -kRadiansPerFrame) * float(frame);
            host.input.MoveFinger(*pivot + Vec2(std::cos(angle), std::sin(angle)) * kSpan, 1);
        }
        host.input.FingerUp(1);
        host.input.FingerUp(0);
    }
}

void SimulatedPointer::Zoom(bool in)
{
    if (device == PointerDevice::Mouse) {
        host.input.Wheel(in ? 1 : -1);
        host.Step();
    } else if (device == PointerDevice::Gamepad) {
        host.input.Press(in ? Key::PadRightShoulder : Key::PadLeftShoulder);
    } else if (const auto middle = EmptyPoint()) {
        constexpr int kFrames = 10;
        constexpr float kSpread = 8;
        const Vec2 way(in ? kSpread : -kSpread, 0);
        host.input.FingerDown(*middle - Vec2(80, 0), 0);
        host.input.FingerDown(*middle + Vec2(80, 0), 1);
        for (int frame = 1; frame <= kFrames; ++frame) {
            host.input.MoveFinger(*middle - Vec2(80, 0) - way * float(frame), 0);
            host.input.MoveFinger(*middle + Vec2(80, 0) + way * float(frame), 1);
        }
        host.input.FingerUp(1);
        host.input.FingerUp(0);
    }
}

bool SimulatedPointer::Back()
{
    if (IsFinger())
        return false;
    host.input.Press(device == PointerDevice::Mouse ? Key::Escape : Key::PadStart);
    return true;
}

} // namespace support
