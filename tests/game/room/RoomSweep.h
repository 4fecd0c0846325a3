#pragma once

#include "engine/physics/Collider.h"
#include "game/room/Tags.h"
#include "game/room/carry/MovableItem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// What the tests that sweep whole rooms share: the floor in view, and the room's things to carry.
namespace game {

/// Whether the collider is on the floor in view, in a house of two floors.
inline bool IsShown(const engine::Collider& collider)
{
    const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
    return !floors || floors->ShowsSecondFloor() == (collider.WorldBounds().Center().y > 0);
}

/// Shows the upper floor or the ground floor, in a house of two floors, and waits for the view to come to it.
inline void ShowFloor(support::GameHost& host, bool upstairs)
{
    if (const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
        floors && floors->ShowsSecondFloor() != upstairs) {
        floors->SwitchFloor();
        host.Wait(1.5F);
    }
}

/// Does `each` on the floor shown and then, in a house of two floors, on the other one.
inline void OnEveryFloor(support::GameHost& host, const std::function<void()>& each)
{
    const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
    for (int floor = 0; floor < (floors ? 2 : 1); ++floor) {
        each();
        if (floors) {
            floors->SwitchFloor();
            host.Wait(1.5F);
        }
    }
}

/// The room's things on the floor in view, smallest first by what they stand on. Not its trash, which goes into a
/// can when carried over one, as another test follows.
inline std::vector<MovableItem*> ShownItemsBySize(const support::GameHost& host)
{
    std::vector<MovableItem*> items;
    for (MovableItem* item : host.Root().FindAllInChildren<MovableItem>())
        if (IsShown(item->entity().Get<engine::Collider>()) && item->entity().tag != Tags::kTrash)
            items.push_back(item);
    std::ranges::sort(items, {}, [](const MovableItem* item) {
        const Vec3 size = item->entity().Get<engine::Collider>().WorldBounds().Size();
        return size.x * size.z;
    });
    return items;
}

/// A dozen of the faults at most, spread over the whole list, a line each.
inline std::string SomeOf(const std::vector<std::string>& faults)
{
    const std::size_t shown = std::min<std::size_t>(faults.size(), 12);
    std::string some;
    for (std::size_t i = 0; i < shown; ++i)
        some += faults[i * faults.size() / shown] + "\n";
    return some;
}

} // namespace game
