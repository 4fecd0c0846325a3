#pragma once

#include "engine/ui/Rect.h"
#include "game/foundation/assets/Assets.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"

#include <gtest/gtest.h>

namespace game {

using support::Named;

/// The whole game in the small test room, and a player.
struct RoomPlay {
    explicit RoomPlay(engine::PointerDevice device = engine::PointerDevice::Mouse,
                      support::GameOptions options = {.scene = "Level_1_New", .room = support::BuildPlayRoom})
        : host(std::move(options)), player(host, device)
    {
    }

    static MovementSystem& Hand() { return *MovementSystem::Instance; }
    static const std::vector<Ref<Plant>>& Plants() { return PlantsOnSceneCollection::Instance->collection; }

    /// Into the hand, as its button on the panel would.
    static Plant& TakePlant(const ObjectSO& kind = Assets::PlantOf(PlantName::Pilea), int skin = 0)
    {
        PlantCreatingSystem::Instance->CreatePlant(kind, kind.variantsList.at(skin).GUID);
        return *Ref<Plant>(Hand().GetMovingPlant());
    }

    Plant& PlacePlant(Vec3 place, const ObjectSO& kind = Assets::PlantOf(PlantName::Pilea), int skin = 0)
    {
        Plant& plant = TakePlant(kind, skin);
        EXPECT_TRUE(player.CarryTo(place));
        EXPECT_TRUE(player.SetDown());
        return plant;
    }

    /// Picks a device up, presses its switch so often, and sets it down again.
    void Switch(const std::string& name, int times = 1)
    {
        ASSERT_TRUE(player.PickUp(Named(name)));
        for (int press = 0; press < times; ++press)
            ASSERT_TRUE(player.Switch());
        ASSERT_TRUE(player.SetDown());
    }

    support::GameHost host;
    support::SimulatedPlayer player;
};

/// What the shown carry handles and their names cover on the screen.
inline std::vector<engine::Area> HandlesOnScreen(const CarryGizmo& gizmo)
{
    std::vector<engine::Area> shown;
    for (const Ref<Entity>& handle : {gizmo.move, gizmo.rotate, gizmo.remove, gizmo.sendBack, gizmo.toggleOn,
                                      gizmo.toggleOff, gizmo.toggleNext, gizmo.place})
        if (handle->IsActive())
            for (Entity* part : {handle.Get(), handle->Children().back()})
                shown.push_back(part->Get<engine::Rect>().ScreenArea());
    return shown;
}

inline testing::AssertionResult IsAt(const Entity& thing, Vec3 place)
{
    const Vec3 at = thing.Position();
    if (glm::distance(at, place) < 0.1F)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << thing.name << " is at " << at.x << ", " << at.y << ", " << at.z;
}

} // namespace game
