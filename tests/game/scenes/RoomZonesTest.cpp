#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Entity.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/Tags.h"
#include "game/room/carry/IMovable.h"
#include "game/room/devices/Device.h"
#include "game/room/floors/Floors.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/Plant.h"
#include "game/room/zones/EnvironmentHumidity.h"
#include "game/room/zones/EnvironmentManager.h"
#include "game/room/zones/EnvironmentZone.h"
#include "game/room/zones/Walls.h"
#include "game/scenes/room/RoomReading.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace game {

namespace {

using engine::Bounds;
using engine::Json;
using engine::Model;
using engine::Solid;

/// The openings of a room's windows, as boxes as thin as the glass, turned as the windows are.
struct Window {
    Solid opening;
    Vec3 inward; ///< Into the room.
    float ground = 0;
};

/// Surfaces so far into the room from the glass are in front of the window.
constexpr float kFrontDepth = 2.4F;
/// The sides of a window's front, which the light reaches only in part.
constexpr float kSideShare = 0.1F;
constexpr float kStep = 0.25F;
/// Half the foot of the smallest pot.
constexpr float kSmallestPot = 0.3F;
/// Under the upper floor's ground.
constexpr float kSlab = 1;
/// So far behind a window's glass lies the room that it lights from outside, or else a solid block: a window of a
/// shed is seen from its yard and lights no room.
constexpr float kBehindGlass = 6;

bool NamesWindow(const std::string& line)
{
    return line.substr(0, line.find(' ')).find("window") != std::string::npos;
}

/// The lines that draw windows, in the groups that hold them, and keeping the windows' openings.
std::string WindowLines(const Json& lines)
{
    std::string kept;
    for (const Json& line : lines.Items()) {
        std::string text;
        if (line.IsString() && NamesWindow(line.As<std::string>()))
            text = '"' + line.As<std::string>() + " body\"";
        else if (line.IsArray() && !WindowLines(line).empty())
            text = "[\"" + line.Items().front().As<std::string>() + "\"," + WindowLines(line) + "]";
        if (!text.empty())
            kept += (kept.empty() ? "" : ",") + text;
    }
    return kept;
}

/// A part's pose, and its turn on its own.
struct Pose {
    engine::Mat4 matrix{1};
    Quat turn;
};

void CollectOpenings(const Model& part, const Pose& parent, float ground, std::vector<Window>& windows)
{
    const Pose here{parent.matrix * engine::Compose(part.position, part.rotation, part.scale),
                    parent.turn * part.rotation};
    for (const engine::ModelVolume& volume : part.volumes)
        if (volume.role == "body") {
            const Quat turn = here.turn * volume.rotation;
            windows.push_back({Solid::Box(engine::TransformPoint(here.matrix, volume.center), volume.size / 2.0F, turn),
                               turn * -engine::kForward, ground});
        }
    for (const Model& child : part.parts)
        CollectOpenings(child, here, ground, windows);
}

std::vector<Window> WindowsOf(int level)
{
    const Json file = Json::Load("rooms/" + Levels::Scene(level) + ".json");
    const std::vector<Json> floors = file["floors"].Items();
    std::vector<Window> windows;
    for (size_t index = 0; index < floors.size(); ++index) {
        const float ground = floors.size() == 1 ? 0 : index == 0 ? support::kLowerFloor : support::kUpperFloor;
        const Json& floor = floors[index];
        const Pose origin{engine::Compose(engine::kUp * ground, Quat())};
        if (const std::string lines = WindowLines(floor["shapes"]); !lines.empty())
            CollectOpenings(engine::Models::Build(Json::Parse("[" + lines + "]", "windows")), origin, ground, windows);
        for (const Json& entry : floor.ItemsOf("furniture"))
            if (NamesWindow(entry["model"].As<std::string>()))
                for (const Spot& spot : ReadSpots(entry, engine::kUp * ground))
                    CollectOpenings(engine::Models::Get(entry["model"]),
                                    {engine::Compose(spot.position, engine::FromEuler({0, spot.yaw, 0})),
                                     engine::FromEuler({0, spot.yaw, 0})},
                                    ground, windows);
    }
    return windows;
}

std::string Describe(const Bounds& box)
{
    return testing::PrintToString(std::tuple(box.min.x, box.min.y, box.min.z)) + " to " +
           testing::PrintToString(std::tuple(box.max.x, box.max.y, box.max.z));
}

/// The boxes of the room's walls, as the room marked them when it was built.
std::vector<Bounds> WallsOf(const Entity& root)
{
    std::vector<Bounds> walls;
    for (const engine::Collider* block : root.FindAllInChildren<engine::Collider>(engine::Search::IncludeInactive))
        if (block->entity().tag == Tags::kWall)
            walls.push_back(block->WorldBounds());
    return walls;
}

/// The axis along which a wall is thin.
int ThinAxis(const Bounds& wall)
{
    return wall.Size().x < wall.Size().z ? 0 : 2;
}

class RoomZones : public testing::TestWithParam<int> {
public:
    /// Shows the floor of the point, where the room has two.
    void ShowFloorOf(float height)
    {
        if (const Ref<SwitchFloorButton> floors = SwitchFloorButton::Instance;
            floors && floors->ShowsSecondFloor() != IsOnSecondFloor(Vec3(0, height, 0))) {
            floors->SwitchFloor();
            host.Wait(2);
        }
    }

protected:
    support::GameHost host{{.scene = Levels::Scene(GetParam())}};
};

/// Calls `visit` with the foot of a plant at every step over the tops in front of each window that lights the room,
/// and the top there, with the window's floor shown. Furniture that is carried about takes its light from where it
/// stands, and is passed over.
void ForEachFootBeforeAWindow(RoomZones& room, int level,
                              const std::function<void(const Window&, Vec3, const engine::Collider&)>& visit)
{
    const std::vector<Window> windows = WindowsOf(level);
    ASSERT_FALSE(windows.empty());
    for (const Window& window : windows) {
        room.ShowFloorOf(window.ground + 1);
        const Vec3 across = glm::normalize(glm::cross(engine::kUp, window.inward));
        const float width = glm::abs(glm::dot(window.opening.rotation * window.opening.halfExtents, across));
        const Vec3 glass =
            window.opening.center +
            window.inward * glm::abs(glm::dot(window.opening.rotation * window.opening.halfExtents, window.inward));
        const float top = window.opening.GetBounds().max.y;
        if (!engine::Physics::Get()
                 .Overlap(Solid::Sphere(glass - window.inward * kBehindGlass, kStep), Layers::kBlock)
                 .empty())
            continue;
        for (float side = -width * (1 - kSideShare); side <= width * (1 - kSideShare); side += kStep)
            for (float depth = kStep; depth <= kFrontDepth; depth += kStep) {
                Vec3 from = glass + across * side + window.inward * depth;
                from.y = top;
                const auto hit = engine::Physics::Get().Raycast({from, -engine::kUp}, top - window.ground + 0.5F,
                                                                Layers::kObstacles | Layers::kSurface);
                if (hit && hit->collider->entity().layer == Layers::kSurface &&
                    !hit->collider->Owner().Find<IMovable>())
                    visit(window, hit->point, *hit->collider);
            }
    }
}

Plant::OnEnvironmentChangedEventArgs EnvironmentOfAPotAt(Vec3 foot)
{
    return Plant::EnvironmentAt(Solid::Box(foot + engine::kUp * kSmallestPot, Vec3(kSmallestPot)), foot);
}

TEST_P(RoomZones, EverySurfaceInFrontOfAWindowIsInFullSun)
{
    std::map<const Window*, Bounds> unlit;
    ForEachFootBeforeAWindow(*this, GetParam(), [&](const Window& window, Vec3 foot, const engine::Collider&) {
        if (EnvironmentOfAPotAt(foot).sunlight != Sunlight::High)
            unlit.try_emplace(&window, Bounds{foot, foot}).first->second.Enclose(foot);
    });
    for (const auto& [window, where] : unlit)
        ADD_FAILURE() << "no full sun from " << Describe(where) << " in front of the window at "
                      << Describe(window->opening.GetBounds());
}

// Nothing drawn on a sill shows where one air gives way to another, so a plant moved along it keeps the air it had.
TEST_P(RoomZones, AWindowSillHasOneAirAlongIt)
{
    /// Tops so high over the window's floor are its sill, or what stands under it, unless they are as wide as a floor.
    constexpr float kRaised = 0.5F;
    constexpr float kNarrowestFloor = 6;
    std::map<const engine::Collider*, std::map<Humidity, Bounds>> sills;
    ForEachFootBeforeAWindow(*this, GetParam(), [&](const Window& window, Vec3 foot, const engine::Collider& top) {
        const Vec3 size = top.WorldBounds().Size();
        if (foot.y < window.ground + kRaised || std::min(size.x, size.z) >= kNarrowestFloor)
            return;
        sills[&top].try_emplace(EnvironmentOfAPotAt(foot).humidity, Bounds{foot, foot}).first->second.Enclose(foot);
    });
    for (const auto& [top, airs] : sills) {
        if (airs.size() < 2)
            continue;
        std::string found;
        for (const auto& [humidity, where] : airs)
            found += " " + testing::PrintToString(int(humidity)) + " from " + Describe(where) + ";";
        ADD_FAILURE() << "the top at " << Describe(top->WorldBounds())
                      << " in front of a window has several airs:" << found;
    }
}

TEST_P(RoomZones, NoZoneReachesThroughAWallOrAFloor)
{
    auto zones =
        EnvironmentManager::Instance->entity().FindAllInChildren<EnvironmentZone>(engine::Search::IncludeInactive);
    const std::vector<Bounds> walls = WallsOf(host.Root());
    ASSERT_FALSE(walls.empty());
    constexpr float kTolerance = 0.05F;
    for (const EnvironmentZone* zone : zones) {
        const Bounds reach = zone->entity().Get<engine::Collider>().WorldBounds();
        if (SwitchFloorButton::Instance) {
            EXPECT_TRUE(IsOnSecondFloor(zone->entity()) ? reach.min.y >= support::kUpperFloor - kTolerance
                                                        : reach.max.y <= support::kUpperFloor - kSlab)
                << "the zone at " << Describe(reach) << " reaches into the other floor";
        }
        for (const Bounds& wall : walls) {
            const int thin = ThinAxis(wall);
            const int along = 2 - thin;
            const bool through =
                reach.min[thin] < wall.min[thin] - kTolerance && reach.max[thin] > wall.max[thin] + kTolerance;
            const bool meets = reach.min[along] < wall.max[along] - kTolerance &&
                               reach.max[along] > wall.min[along] + kTolerance &&
                               reach.min.y < wall.max.y - kTolerance && reach.max.y > wall.min.y + kTolerance;
            EXPECT_FALSE(through && meets)
                << "the zone at " << Describe(reach) << " reaches through the wall at " << Describe(wall);
        }
    }
}

TEST_P(RoomZones, ADeviceAgainstAWallReachesOnlyItsOwnSide)
{
    const std::vector<Bounds> walls = WallsOf(host.Root());
    const auto devices = host.Root().FindAllInChildren<Device>();
    if (devices.empty())
        GTEST_SKIP() << "the room has no lamp or humidifier";
    // So far from the wall stand the device and the plants, the one beside it and the one behind the wall.
    constexpr float kFromFace = 0.6F;
    constexpr float kAside = 1;
    for (Device* device : devices) {
        const Vec3 start = device->entity().Position();
        const float ground = IsOnSecondFloor(start)        ? support::kUpperFloor
                             : SwitchFloorButton::Instance ? support::kLowerFloor
                                                           : 0.0F;
        ShowFloorOf(ground + 1);
        // The wall nearest to where it stood, among those on its floor.
        std::vector<Bounds> ownWalls = walls;
        std::erase_if(ownWalls, [&](const Bounds& wall) { return wall.min.y > ground + 1 || wall.max.y < ground + 2; });
        const auto nearest = std::ranges::min_element(ownWalls, {}, [&](const Bounds& wall) {
            return glm::distance(start, glm::clamp(start, wall.min, wall.max));
        });
        ASSERT_NE(nearest, ownWalls.end());
        const Bounds wall = *nearest;
        const int thin = ThinAxis(wall);
        const int along = 2 - thin;
        const float side = start[thin] < wall.Center()[thin] ? -1 : 1;
        Vec3 against = start;
        against.y = ground;
        against[thin] = (side < 0 ? wall.min : wall.max)[thin] + side * kFromFace;
        against[along] = glm::clamp(start[along], wall.min[along] + kAside, wall.max[along] - kAside);
        Vec3 behind = against;
        behind[thin] = (side < 0 ? wall.max : wall.min)[thin] - side * kFromFace;
        Vec3 beside = against;
        beside[along] += against[along] < wall.Center()[along] ? kAside : -kAside;
        device->entity().SetPosition(against);

        for (const EnvironmentZone* zone : device->entity().FindAllInChildren<EnvironmentZone>()) {
            const auto reads = [&](Vec3 foot) {
                const auto zones =
                    Plant::ZonesAt(Solid::Box(foot + engine::kUp * kSmallestPot, Vec3(kSmallestPot)), foot);
                return std::ranges::find(zones, &zone->entity().Get<engine::Collider>()) != zones.end();
            };
            EXPECT_TRUE(reads(beside)) << device->entity().name << " set against the wall at " << Describe(wall)
                                       << " does not reach the plant beside it";
            EXPECT_FALSE(reads(behind)) << device->entity().name << " set against the wall at " << Describe(wall)
                                        << " reaches the plant behind it";
            EXPECT_FALSE(WallsWithin(zone->entity().Get<engine::Collider>().WorldShape()).empty())
                << device->entity().name << " set against the wall at " << Describe(wall)
                << " shows its zone through it";
        }
    }
}

/// A thing of water drawn in a room, and the damp zone that it makes there.
struct Source {
    const char* scene;
    const char* model;
    Humidity level;
    /// Along these the zone is centred on the thing: across a wall that the thing stands against, the zone reaches
    /// from the wall into the room instead.
    bool alongX = true;
    bool alongZ = true;
};

std::string PrintSource(const testing::TestParamInfo<Source>& info)
{
    return std::string(info.param.scene) + "_" + info.param.model;
}

class DampSource : public testing::TestWithParam<Source> {};

// Where a plant stands in damp air, the thing that makes it is in the middle of what it is given, so that a plant
// set beside a fountain on either side gets the same.
TEST_P(DampSource, StandsInTheMiddleOfItsZone)
{
    const Source& source = GetParam();
    support::GameHost host{{.scene = source.scene}};
    const Entity& thing = support::Named(source.model);
    const Bounds own = engine::Models::BoundsOf(engine::Models::Get(std::string(source.model)));
    Bounds drawn;
    for (int corner = 0; corner < 8; ++corner)
        drawn.Enclose(thing.ToWorld({corner & 1 ? own.max.x : own.min.x, corner & 2 ? own.max.y : own.min.y,
                                     corner & 4 ? own.max.z : own.min.z}));
    const Vec3 middle = drawn.Center();
    std::optional<Bounds> zone;
    for (const EnvironmentHumidity* damp :
         EnvironmentManager::Instance->entity().FindAllInChildren<EnvironmentHumidity>(engine::Search::IncludeInactive))
        if (const Bounds reach = damp->entity().Get<engine::Collider>().WorldBounds();
            damp->Level() == source.level && reach.min.x <= middle.x && middle.x <= reach.max.x &&
            reach.min.z <= middle.z && middle.z <= reach.max.z)
            zone = reach;
    ASSERT_TRUE(zone) << "no zone of that damp round " << source.model << " at " << Describe(drawn);
    constexpr float kOffCentre = 0.3F;
    const auto where = [&] {
        return "the zone at " + Describe(*zone) + " round " + source.model + " at " + Describe(drawn);
    };
    if (source.alongX) {
        EXPECT_NEAR(zone->Center().x, middle.x, kOffCentre) << where();
    }
    if (source.alongZ) {
        EXPECT_NEAR(zone->Center().z, middle.z, kOffCentre) << where();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, DampSource,
                         testing::Values(Source{"Level_1_New", "aquarium", Humidity::High, true, false},
                                         Source{"Level_4_New", "lion_fountain", Humidity::High, true, false},
                                         Source{"Level_7_New", "cafe_fountain", Humidity::High},
                                         Source{"Level_7_New", "cafe_terrarium", Humidity::High, true, false},
                                         Source{"Level_9_New", "yard_pond", Humidity::High, true, false},
                                         Source{"Level_9_New", "terrarium_case", Humidity::High},
                                         Source{"Level_10_New", "fountain", Humidity::Middle}),
                         PrintSource);

INSTANTIATE_TEST_SUITE_P(Levels, RoomZones, testing::Range(0, Levels::kCount),
                         [](const auto& info) { return Levels::Scene(info.param); });

} // namespace

} // namespace game
