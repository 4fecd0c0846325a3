#include "support/SimulatedPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/floors/WallForPlants.h"
#include "support/TestHost.h"

namespace support {

namespace {

using namespace engine;
using namespace game;

/// How near is near enough; a hung pot also stands off its wall.
constexpr float kTolerance = 0.35F;
/// Longer than a bounce, and than the gap that a box wants between clicks.
constexpr float kBreath = 0.35F;

MovementSystem& Hand()
{
    return *MovementSystem::Instance;
}

/// The most frames a player waits for a carried thing to come to rest before taking it.
constexpr int kRestFrames = 90;

Vec2 OnScreen(Vec3 place)
{
    return Camera::Main->WorldToScreen(place);
}

/// The carried thing has caught up with where it is headed.
bool IsAtRest()
{
    constexpr float kNear = 0.01F;
    return glm::distance(Hand().ghost->Position(), Hand().Target() + engine::kUp * PlacementCheck::kLift) < kNear;
}

Vec2 CenterOf(const Entity& handle)
{
    return handle.Get<Rect>().ScreenCenter();
}

/// Where the carried thing would be with the pointer aimed at the place, if that is indeed about there.
std::optional<CarryTarget> Aim(Vec3 place)
{
    const auto target = CarryTarget::Find(Camera::Main->ScreenPointToRay(OnScreen(place)), Hand().Carried()->entity());
    const bool there =
        target && glm::distance(target->foot, place) < kTolerance + (target->wall ? WallForPlants::kPotDepth : 0);
    return there ? target : std::nullopt;
}

} // namespace

std::optional<Vec2> SimulatedPlayer::Find(const Entity& target)
{
    if (target.IsActive() && !target.Find<Rect>())
        pointer.LookFor(target.Position(), [&] { return SimulatedPointer::VisiblePoint(target).has_value(); });
    return SimulatedPointer::VisiblePoint(target);
}

bool SimulatedPlayer::Click(const Entity& target)
{
    std::optional<Vec2> point = Find(target);
    if (!point)
        return false;
    // A stick takes its time, and the target may have walked or slid on meanwhile.
    const Ref<const Entity> watched = target;
    pointer.MoveTo(*point);
    point = watched ? SimulatedPointer::VisiblePoint(target) : std::nullopt;
    if (point)
        pointer.ClickAt(*point);
    return point.has_value();
}

bool SimulatedPlayer::PickUp(const Entity& thing)
{
    constexpr float kLongestHold = 0.8F;
    host.Wait(kBreath);
    const std::optional<Vec2> point = Hand().IsBusy() ? std::nullopt : Find(thing);
    if (!point)
        return false;
    pointer.Down(*point);
    host.WaitUntil([] { return Hand().isMoving; }, kLongestHold);
    pointer.Up();
    return Hand().Carried() && &Hand().Carried()->entity() == &thing;
}

bool SimulatedPlayer::CarryTo(Vec3 place)
{
    if (!Hand().Carried())
        return false;
    host.Step();
    const bool following = !pointer.IsFinger() && Hand().State() == MoveState::Move;
    const auto handle = [] { return CenterOf(*Hand().control->move); };
    // A finger takes the thing itself where its Move handle would end on the interface, as a finger cannot look round.
    std::optional<Vec2> byHand;
    const auto hold = [&] { return byHand ? *byHand : handle(); };
    // The Move handle hands the thing to a mouse or a gamepad, and a finger drags it from where it is.
    const auto grip = [&] {
        if (following)
            return DragPoint(place) - OnScreen(place);
        return pointer.IsFinger() ? hold() - OnScreen(Hand().Target()) : Vec2(0);
    };
    const auto seen = [&] { return Aim(place) && SimulatedPointer::IsClear(OnScreen(place) + grip()); };
    if (pointer.IsFinger() && !seen())
        byHand = SimulatedPointer::VisiblePoint(Hand().Carried()->entity());
    if (!pointer.LookFor(place, seen))
        return false;
    if (!following) {
        // A person takes the thing once it has come to rest where the view now shows it: a new one may glide from the
        // start point to a free place beside it.
        host.Step();
        for (int frame = 0; frame < kRestFrames && !IsAtRest(); ++frame)
            host.Step();
        if (byHand)
            byHand = SimulatedPointer::VisiblePoint(Hand().Carried()->entity());
        if (!pointer.LookFor(Hand().Target(), [&] { return SimulatedPointer::IsClear(hold()); }))
            return false;
        // A stick takes its time, and the handles may have found another way round the thing meanwhile, as they do
        // once the view has come to rest: the thumb follows the Move handle to where it is now.
        if (pointer.IsStick())
            pointer.MoveTo(hold());
        pointer.Down(hold());
        if (!pointer.IsFinger())
            pointer.Up();
    }
    pointer.MoveTo(DragPoint(place));
    if (pointer.IsFinger())
        pointer.Up();
    const auto aim = Hand().Carried() ? Aim(place) : std::nullopt;
    return aim && glm::distance(Hand().Target(), aim->foot) < kTolerance;
}

Vec2 SimulatedPlayer::DragPoint(Vec3 place)
{
    constexpr int kSteps = 12;
    const Vec2 at = OnScreen(place);
    // The grip fades with the pointer's way from the press, which settles within a few steps.
    Vec2 point = at + Hand().Grip(at);
    for (int step = 0; step < kSteps; ++step)
        point = at + Hand().Grip(point);
    // Where the pointer's own surface takes the thing, its foot goes to the pointer. With the hand empty, as once the
    // thing has been put away on the way, there is nothing to hold.
    const auto held = Hand().Carried() ? Hand().HeldFor(point) : std::nullopt;
    const bool there =
        held && glm::distance(held->foot, place) < kTolerance + (held->wall ? WallForPlants::kPotDepth : 0);
    return there ? point : at;
}

bool SimulatedPlayer::Fits(Vec3 place) const
{
    const auto aim = Hand().Carried() ? Aim(place) : std::nullopt;
    return aim && !aim->wall && Hand().Carried()->CheckIfCanPlace(aim->foot);
}

bool SimulatedPlayer::SetDown()
{
    if (!Hand().Carried())
        return false;
    if (!pointer.IsFinger() && Hand().State() == MoveState::Move)
        pointer.ClickAt(Devices::Get().PointerPosition());
    else
        PressHandle(*Hand().control->place);
    return !Hand().isMoving;
}

bool SimulatedPlayer::Move(const Entity& thing, Vec3 place)
{
    return PickUp(thing) && CarryTo(place) && SetDown();
}

bool SimulatedPlayer::PressHandle(const Entity& handle)
{
    host.Step();
    if (!handle.IsActive() ||
        !pointer.LookFor(Hand().Target(), [&] { return SimulatedPointer::IsClear(CenterOf(handle)); }))
        return false;
    // A stick takes its time, and the handles may have made way for the plant's badge meanwhile: the thumb follows the
    // handle to where it is now, and there, under the pointer, it stays.
    if (pointer.IsStick())
        pointer.MoveTo(CenterOf(handle));
    pointer.ClickAt(CenterOf(handle));
    return true;
}

bool SimulatedPlayer::Turn(float degrees)
{
    host.Step();
    const Entity& handle = *Hand().control->rotate;
    if (!handle.IsActive())
        return false;
    const Vec2 foot = OnScreen(Hand().Target());
    const Vec2 arm = CenterOf(handle) - foot;
    const Vec2 end = foot + Vec2(AngleAxis(-degrees, kForward) * Vec3(arm, 0));
    pointer.Down(foot + arm);
    pointer.MoveTo(end);
    // Held so long, a mouse's or a gamepad's drag ends with the release; a quicker one would go on turning until the
    // next press. A finger lifted always lets go.
    if (!pointer.IsFinger())
        host.Wait(kBreath);
    pointer.Up();
    return Hand().isMoving && (pointer.IsFinger() || Hand().State() == MoveState::None);
}

bool SimulatedPlayer::Switch()
{
    // One step round the cycle that a right click takes: on, over to the second light where there is one, off.
    const CarryGizmo& handles = *Hand().control;
    const IMovable* carried = Hand().Carried();
    const bool onTheFirstLight = carried && carried->isWorking && !carried->secondProjectorOn;
    return PressHandle(*handles.toggleOn) || (onTheFirstLight && PressHandle(*handles.toggleNext)) ||
           PressHandle(*handles.toggleOff);
}

bool SimulatedPlayer::PutAway()
{
    if (Hand().State() == MoveState::Move && !pointer.IsFinger())
        pointer.PressSecondary();
    else if (!PressHandle(*Hand().control->remove) && !PressHandle(*Hand().control->sendBack))
        return false;
    return !Hand().isMoving;
}

bool SimulatedPlayer::ThrowAway(const Entity& trash, const Entity& can)
{
    const Bounds box = can.Get<Collider>().WorldBounds();
    const Vec3 mouth{box.Center().x, box.max.y, box.Center().z};
    return (Hand().isMoving || PickUp(trash)) && CarryTo(mouth) && SetDown() && !trash.IsActiveSelf();
}

bool SimulatedPlayer::TakeFrom(const Entity& box)
{
    host.Wait(kBreath);
    if (!box.Get<BoxOnLevel>().IsOpen()) {
        Click(box);
        host.Wait(kBreath);
    }
    return Click(box) && host.WaitUntil([] { return Hand().isMoving; }, 1);
}

} // namespace support
