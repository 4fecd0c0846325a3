#pragma once

#include "engine/core/Image.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/foundation/assets/Assets.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/devices/Lamp.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"

#include <gtest/gtest.h>

#include <functional>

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

/// A room's lamp, by its model.
inline Entity& LampNamed(const RoomPlay& play, const std::string& model)
{
    for (Lamp* lamp : play.host.Root().FindAllInChildren<Lamp>())
        if (lamp->entity().name == model)
            return lamp->entity();
    throw std::runtime_error("no lamp " + model);
}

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

/// A plant as the save holds it, in a skin and a pot, where the player set it down.
inline InfoForPlantConstructor Saved(PlantName kind, Vec3 at, int skin, int pot)
{
    const ObjectSO& plant = Assets::PlantOf(kind);
    const engine::Int2 size = plant.variantsList.at(std::size_t(skin)).size;
    return {.worldPositionX = at.x,
            .worldPositionY = at.y,
            .worldPositionZ = at.z,
            .size = size.x > 0 ? size : plant.size,
            .hasVariant = true,
            .variantIndex = skin,
            .floorPotIndex = pot,
            .itemGUID = plant.variantsList.at(std::size_t(skin)).GUID};
}

/// The top of what stands under the point, from above.
inline Vec3 Ground(Vec3 point)
{
    const auto hit = engine::Physics::Get().Raycast({point + engine::kUp * 8.0F, -engine::kUp}, 20, Layers::kSurface);
    return hit ? hit->point : point;
}

/// On the floor of the small room just before the thing, as its camera looks along +z: a thing held there is seen
/// reaching into it, refused. Aimed at the thing itself, a carried thing would be held clear of it instead.
inline Vec3 JustBefore(const Entity& thing)
{
    const engine::Bounds box = thing.Get<engine::Collider>().WorldBounds();
    return {box.Center().x, thing.Position().y, box.min.z};
}

/// Whether two pictures differ at a pixel, counted from the top left as pictures are.
inline bool Differs(const engine::Image& a, const engine::Image& b, int x, int row)
{
    constexpr int kTolerance = 24;
    const std::size_t at = (std::size_t(row) * std::size_t(a.width) + std::size_t(x)) * 4;
    for (std::size_t channel = 0; channel < 3; ++channel)
        if (std::abs(int(a.pixels[at + channel]) - int(b.pixels[at + channel])) > kTolerance)
            return true;
    return false;
}

/// Pixels that differ between two pictures, within an area of the screen, and only those where `also` holds.
inline int Changed(const engine::Image& a, const engine::Image& b, const engine::Area& area,
                   const std::function<bool(int x, int row)>& also = {})
{
    int changed = 0;
    const auto x0 = std::max(0, int(area.min.x));
    const auto x1 = std::min(a.width, int(area.max.x));
    // Pictures start at the top, the screen at the bottom.
    const auto y0 = std::max(0, a.height - int(area.max.y));
    const auto y1 = std::min(a.height, a.height - int(area.min.y));
    for (int row = y0; row < y1; ++row)
        for (int x = x0; x < x1; ++x)
            changed += Differs(a, b, x, row) && (!also || also(x, row));
    return changed;
}

inline testing::AssertionResult IsAt(const Entity& thing, Vec3 place)
{
    const Vec3 at = thing.Position();
    if (glm::distance(at, place) < 0.1F)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << thing.name << " is at " << at.x << ", " << at.y << ", " << at.z;
}

} // namespace game
