#include "support/playthrough/Mover.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/foundation/Layers.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/TestHost.h"
#include "support/playthrough/Stuck.h"

#include <algorithm>
#include <utility>

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;

namespace {

constexpr float kPatience = 20;
/// Things that may have to be moved to get at one.
constexpr int kMostCovers = 4;

MovementSystem& Hand()
{
    return *MovementSystem::Instance;
}

bool IsFree(const Entity& carried, Vec3 foot)
{
    const PlacementCheck check(PlacementCheck::kItem);
    return check.Judge(carried.Get<Collider>(), foot, false).verdict == PlacementCheck::Verdict::Allowed;
}

/// Lowest key first.
void SortBy(std::vector<Spot>& spots, const auto& key)
{
    std::vector<std::pair<decltype(key(spots.front())), Spot>> keyed;
    for (const Spot& spot : spots)
        keyed.emplace_back(key(spot), spot);
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(keyed, spots.begin(), [](const auto& entry) { return entry.second; });
}

} // namespace

void Mover::Press(const Entity& element)
{
    constexpr float kLongestEntrance = 0.7F;
    if (!SimulatedPointer::VisiblePoint(element)) {
        Await([&] { return SimulatedPointer::VisiblePoint(element).has_value(); }, element.name + " to be in reach");
        host.Wait(kLongestEntrance);
    }
    Require(player.Click(element), element.name + " slipped from under the pointer");
}

void Mover::Await(const std::function<bool()>& condition, const std::string& what)
{
    Require(host.WaitUntil(condition, kPatience), "waited in vain for " + what);
}

void Mover::ShowFloor(bool upstairs)
{
    constexpr float kCameraArrives = 1.5F;
    if (upstairs == ShowsUpstairs())
        return;
    const SwitchFloorButton& floors = *SwitchFloorButton::Instance;
    Press((upstairs ? floors.upButton : floors.downButton)->entity());
    host.Wait(kCameraArrives);
    Require(upstairs == ShowsUpstairs(), "the floor button did nothing");
}

void Mover::PickUp(const Entity& thing)
{
    ShowFloorOf(thing.Position());
    for (int covers = 0; !player.PickUp(thing); ++covers) {
        // A pet or a bouncing neighbour may have come between the look and the press.
        if (Hand().isMoving && !player.SetDown())
            SetAside();
        Require(covers < kMostCovers, "cannot pick up " + Describe(thing));
        Uncover(thing);
    }
}

void Mover::TakeFrom(const Entity& box)
{
    ShowFloorOf(box.Position());
    for (int covers = 0; !player.TakeFrom(box); ++covers) {
        Require(covers < kMostCovers && !Hand().isMoving, "cannot take anything from " + Describe(box));
        Uncover(box);
    }
}

void Mover::Uncover(const Entity& thing)
{
    const Entity* hit =
        PointerRouter::Get().HitAt(Camera::Main->WorldToScreen(thing.Get<Collider>().WorldShape().center));
    const Carriable* cover = hit ? hit->FindInParents<Carriable>() : nullptr;
    if (cover && &cover->entity() != &thing && player.PickUp(cover->entity()))
        SetAside();
}

void Mover::SwitchOn(const Entity& device)
{
    PickUp(device);
    // A finger has no second button, and uses the switch's handle.
    if (player.pointer.IsFinger())
        player.Switch();
    else
        player.pointer.PressSecondary();
    Require(device.Get<IMovable>().isWorking, Describe(device) + " did not switch on");
    if (!player.SetDown())
        SetAside();
}

const Entity& Mover::Carried() const
{
    Require(Hand().Carried() != nullptr, "the hand is empty");
    return Hand().Carried()->entity();
}

bool Mover::SetDownOnAny(const std::vector<Spot>& spots)
{
    constexpr int kTriesForEachView = 6;
    constexpr float kAnotherPlace = 1;
    const Entity& carried = Carried();
    // Hunting for a view takes long, so what the camera has a line to comes first.
    for (const bool inSight : {true, false}) {
        std::vector<Vec3> tried;
        for (const Spot& spot : spots) {
            const auto isNear = [&](Vec3 other) { return glm::distance(other, spot.foot) < kAnotherPlace; };
            if (std::ranges::any_of(tried, isNear) || !IsFree(carried, spot.foot) ||
                (inSight && !player.Fits(spot.foot)))
                continue;
            if (player.CarryTo(spot.foot) && player.SetDown())
                return true;
            tried.push_back(spot.foot);
            if (std::ssize(tried) == kTriesForEachView)
                break;
        }
    }
    return false;
}

bool Mover::SetDownIn(const Bounds& zone)
{
    constexpr float kStep = 0.2F;
    constexpr float kWellInside = 0.1F;
    const Entity& carried = Carried();
    const Bounds inner = Bounds::Around(zone.Center(), zone.Extents() - kWellInside);
    const Vec3 reach = carried.Get<Collider>().WorldBounds().Size();
    for (const float yaw : {0.0F, 90.0F}) {
        TurnTo(yaw);
        std::vector<Spot> spots = Spots(kStep, Bounds::Around(zone.Center(), zone.Extents() + reach));
        std::erase_if(spots, [&](const Spot& spot) { return !Touches(BodyAt(carried, spot.foot), inner); });
        SortBy(spots, [&](const Spot& spot) {
            return std::tuple(!zone.Contains(spot.foot + kUp * kWellInside), spot.foot.y, -spot.foot.z, -spot.foot.x);
        });
        if (SetDownOnAny(spots))
            return true;
    }
    return false;
}

void Mover::TurnTo(float yaw)
{
    constexpr float kHalfANotch = 7.6F;
    constexpr int kNotchesInAHalfTurn = 12;
    const auto isThere = [&] { return std::abs(std::remainder(Carried().Euler().y - yaw, 180.0F)) < kHalfANotch; };
    // A finger on the screen would set the thing down: it turns it by its handles.
    if (player.pointer.IsFinger()) {
        if (!isThere())
            player.Turn(std::remainder(yaw - Carried().Euler().y, 180.0F));
        return;
    }
    for (int notch = 0; notch < kNotchesInAHalfTurn && !isThere(); ++notch)
        player.pointer.Zoom(true);
}

void Mover::SetAside()
{
    constexpr float kStep = 1;
    constexpr float kElbowRoom = 1.2F;
    constexpr float kElsewhere = 2;
    const Entity& carried = Carried();
    const Vec3 from = Hand().PickUpPose() ? Hand().PickUpPose()->position : carried.Position();
    const std::vector<Bounds> reserved = ReservedZones();
    std::vector<Spot> spots = Spots(kStep);
    std::erase_if(spots, [&](const Spot& spot) { return glm::distance(spot.foot, from) < kElsewhere; });
    SortBy(spots, [&](const Spot& spot) {
        const Solid body = BodyAt(carried, spot.foot);
        const Solid around = Solid::Box(body.center, body.halfExtents + Vec3(kElbowRoom, 0, kElbowRoom), body.rotation);
        const bool crowded =
            std::ranges::any_of(Physics::Get().Overlap(around, {Layers::kItem, Layers::kPlant}),
                                [&](const Collider* other) { return !other->entity().IsWithin(carried); });
        const bool inTheWay = std::ranges::any_of(reserved, [&](const Bounds& zone) { return Touches(around, zone); });
        return std::tuple(inTheWay, spot.onCarriable, crowded, glm::distance(spot.foot, from));
    });
    Require(SetDownOnAny(spots), "no free spot for " + Describe(carried));
}

void Mover::ThrowAway()
{
    const Entity& trash = Carried();
    for (const TrashCanUI* can : All<TrashCanUI>())
        if (can->entity().IsActive() && IsUpstairs(can->entity().Position()) == ShowsUpstairs() && Hand().isMoving)
            player.ThrowAway(trash, can->entity());
    Require(!trash.IsActiveSelf(), "no can takes " + Describe(trash));
}

} // namespace support
