#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "game/creative/CreatingItemButtonUI.h"
#include "game/creative/ItemCreatingSystem.h"
#include "game/creative/ItemsForCreativeModeSO.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/Footprint.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <variant>

// Where a new thing from the panel or the catalogue waits when something already stands at its start point: in the
// real rooms, with the real plants and items, one after another on the same spot.
namespace game {

namespace {

using engine::Camera;
using engine::Collider;

struct CatalogueItem {
    int list;
    const char* guid;
};
using NewThing = std::variant<PlantName, CatalogueItem>;

constexpr CatalogueItem kDeckChair{1, "47c3ab4f-6355-5a8e-8c6a-11674f513237"};
constexpr CatalogueItem kSofa{1, "c7f64102-7672-557a-a563-aa4efa83f326"};

struct Case {
    const char* scene;
    bool upstairs;
    /// Taken one after another, each set down where it waits before the next comes.
    std::vector<NewThing> things;
};

/// A player looks for it there: near the start point on the screen, a share of the screen's height, and not so far
/// off in the room, beyond its own size, as the surfaces further back may be that the screen shows beside it.
constexpr float kNearOnScreen = 0.42F;
constexpr float kNearInTheRoom = 8;
/// Room units between its pot or base and the next thing's: a new thing comes out apart from what stands there, not
/// in among it.
constexpr float kApart = 0.2F;
/// The share of another plant that may lie behind a new thing beside it.
constexpr float kPlantHidden = 0.3F;

std::ostream& operator<<(std::ostream& out, const Case& row)
{
    return out << row.scene << (row.upstairs ? " upstairs" : "");
}

Vec2 StartPoint()
{
    const auto safe = engine::Platform::Get().SafeArea();
    return (safe.origin + safe.size / 2.0F) * Vec2(1, 0.75F);
}

/// The body of another thing that the carried one's footprint reaches into, at the height of its body; or, with a
/// `gap`, that of another thing or plant that its footprint comes nearer than that to.
const Collider* BodyInTheWay(const Entity& room, const Entity& carried, Vec3 foot, float gap = -PlacementCheck::kTouch)
{
    const Collider& body = carried.Get<Collider>();
    const Footprint print = Footprint::Of(body, foot);
    const engine::Bounds own = body.WorldBounds();
    const float bottom = foot.y + PlacementCheck::kStepOver;
    const float top = foot.y + own.Size().y - PlacementCheck::kTouch;
    for (const Collider* other : room.FindAllInChildren<Collider>()) {
        const engine::Bounds theirs = other->WorldBounds();
        const engine::Layer layer = other->entity().layer;
        if (!Layers::kObstacles.Contains(layer) || !other->IsActiveAndEnabled() || other->entity().IsWithin(carried) ||
            theirs.max.y <= bottom || theirs.min.y >= top)
            continue;
        const bool spaced = layer == Layers::kItem || layer == Layers::kPlant;
        if (print.Separation(Footprint::Of(*other)) < (spaced ? gap : -PlacementCheck::kTouch))
            return other;
    }
    return nullptr;
}

/// The bottom, the middle and the top of a body moved by `moved`.
std::array<Vec3, 3> SeenParts(const engine::Bounds& body, Vec3 moved)
{
    const Vec3 middle = body.Center() + moved;
    const Vec3 up = engine::kUp * body.Extents().y;
    return {middle - up * 0.6F, middle, middle + up * 0.8F};
}

/// The pot or base, the middle and the top of the thing's body, were its foot at `foot`.
std::array<Vec3, 3> SeenParts(const Entity& carried, Vec3 foot)
{
    return SeenParts(carried.Get<Collider>().WorldBounds(), foot - carried.Position());
}

/// What stands between the camera and those parts.
const Collider* HiddenBy(const Entity& carried, Vec3 foot)
{
    for (const Vec3& point : SeenParts(carried, foot)) {
        const engine::Ray ray = Camera::Main->ScreenPointToRay(Vec2(Camera::Main->WorldToScreen(point)));
        const float distance = glm::dot(point - ray.origin, ray.direction) - 0.05F;
        for (const engine::Hit& hit : engine::Physics::Get().RaycastAll(
                 ray, distance, {Layers::kSurface, Layers::kItem, Layers::kPlant, Layers::kWall}))
            if (!hit.collider->entity().IsWithin(carried))
                return hit.collider;
    }
    return nullptr;
}

/// The share of what another plant or thing shows in its box on the screen that the carried thing hides, or its badge
/// `over` it covers.
float ShareHidden(const Entity& other, const Entity& carried, const engine::View& view,
                  const std::optional<engine::Area>& over = std::nullopt)
{
    constexpr int kLooks = 16;
    const engine::Area box = BodyOnScreen(other, view, Vec3(0));
    int shown = 0;
    int hidden = 0;
    for (int row = 0; row < kLooks; ++row)
        for (int column = 0; column < kLooks; ++column) {
            const Vec2 pixel = box.min + box.Size() * (Vec2(column, row) + 0.5F) / float(kLooks);
            const engine::Ray ray = view.RayThrough(pixel);
            bool before = false;
            for (const engine::Hit& hit : engine::Physics::Get().RaycastAll(
                     ray, engine::View::kFarPlane, {Layers::kItem, Layers::kPlant, Layers::kFoliage})) {
                if (hit.collider->entity().IsWithin(other)) {
                    ++shown;
                    hidden += before || (over && over->Contains(pixel)) ? 1 : 0;
                    break;
                }
                before = before || hit.collider->entity().IsWithin(carried);
            }
        }
    return shown == 0 ? 0 : float(hidden) / float(shown);
}

/// Another plant that the thing hides from the camera where it is: a good part of its pot and leaves behind the thing,
/// or its badge given way to it, all but gone.
const Plant* PlantHiddenBy(const Entity& carried)
{
    const engine::View view = Camera::Main->GetView();
    for (const Ref<Plant>& other : RoomPlay::Plants()) {
        if (other->entity().IsWithin(carried) || !SwitchFloorButton::Shows(other->entity().Get<Collider>()))
            continue;
        const auto* badge = other->entity().FindInChildren<SinglePlantInfoUI>();
        if ((badge && badge->GivesWay()) || ShareHidden(other->entity(), carried, view) > kPlantHidden)
            return other.Get();
    }
    return nullptr;
}

/// A small thing that the player may take next, or one that a task asks for, that the carried thing or its badge hides
/// a good part of where it waits: a camera on the floor before a table, a fruit bowl on a table.
const Entity* ThingHiddenBy(const Entity& room, const Entity& carried)
{
    const engine::View view = Camera::Main->GetView();
    const auto* badge = carried.FindInChildren<SinglePlantInfoUI>();
    const std::optional<engine::Area> over =
        badge && badge->IsShowing() ? std::optional(badge->OnScreen(view)) : std::nullopt;
    const std::unordered_set<const Entity*> askedFor = ThingsAskedFor();
    for (const Carriable* other : room.FindAllInChildren<Carriable>()) {
        const Entity& thing = other->entity();
        if (thing.IsWithin(carried) || !thing.IsActive() || !other->IsMovable() || thing.Find<Plant>() ||
            !IsToTakeNext(thing, askedFor) || !SwitchFloorButton::Shows(thing.Get<Collider>()))
            continue;
        if (ShareHidden(thing, carried, view, over) > kPlantHidden)
            return &thing;
    }
    return nullptr;
}

struct StartPointTaken : testing::TestWithParam<Case>, RoomPlay {
    StartPointTaken() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam().scene}) {}

    static void Take(const NewThing& thing)
    {
        if (const auto* plant = std::get_if<PlantName>(&thing))
            TakePlant(Assets::PlantOf(*plant));
        else
            ItemCreatingSystem::Instance->CreateItem(std::get<CatalogueItem>(thing).list,
                                                     std::get<CatalogueItem>(thing).guid);
    }
};

INSTANTIATE_TEST_SUITE_P(
    RoomsAndPresets, StartPointTaken,
    testing::Values(
        Case{"Level_0_New", false, {PlantName::SpiderPlant, PlantName::Pilea, PlantName::Pothos}},
        Case{"Level_2_New",
             false,
             {PlantName::Snake_plant, PlantName::Basil, PlantName::African_Violet, PlantName::Monstera}},
        Case{"Level_2_New", true, {PlantName::Pothos, PlantName::Coleus, PlantName::Cactus, PlantName::Snake_plant}},
        Case{"Level_3_New",
             false,
             {PlantName::African_Violet, PlantName::African_Violet, PlantName::Coleus, PlantName::Succulent}},
        Case{"Level_4_New", false, {PlantName::Pothos, PlantName::Fern}},
        Case{"Level_5_New", true, {PlantName::Maranta, PlantName::Aglaonema, PlantName::Yucca}},
        Case{"Level_6_New", false, {PlantName::Lily, PlantName::Orchid}},
        Case{"Level_7_New", false, {PlantName::Ficus, PlantName::Bamboo, PlantName::Lily}},
        Case{"Level_1_CreativeMode", false, {kDeckChair, kSofa, PlantName::Pilea, PlantName::Pilea}},
        Case{"Level_2_CreativeMode", false, {PlantName::Monstera, PlantName::Monstera, kDeckChair}}),
    [](const auto& info) { return std::string(info.param.scene) + (info.param.upstairs ? "_Upstairs" : ""); });

TEST_P(StartPointTaken, ANewThingWaitsBesideWhatStandsThereAcceptedAndInView)
{
    host.Wait(1);
    if (GetParam().upstairs) {
        ASSERT_TRUE(SwitchFloorButton::Instance);
        SwitchFloorButton::Instance->SwitchFloor();
        host.Wait(1.5F);
    }
    const Vec2 screen(engine::Screen::Size());
    for (size_t taken = 0; taken < GetParam().things.size(); ++taken) {
        SCOPED_TRACE(testing::Message() << "thing " << taken);
        Take(GetParam().things[taken]);
        ASSERT_TRUE(Hand().Carried());
        const Vec3 start = Hand().Target();
        host.Wait(0.6F);
        const Entity& thing = Hand().Carried()->entity();
        const Vec3 foot = Hand().Target();
        const Vec2 seen(Camera::Main->WorldToScreen(foot));
        SCOPED_TRACE(testing::Message() << thing.name << " waits at " << foot.x << ", " << foot.y << ", " << foot.z);

        EXPECT_TRUE(Hand().Carried()->CheckIfCanPlace(foot)) << "accepted where it waits";
        const Collider* inTheWay = BodyInTheWay(host.Root(), thing, foot);
        EXPECT_FALSE(inTheWay) << "inside " << inTheWay->Owner().name;
        const Collider* touched = BodyInTheWay(host.Root(), thing, foot, kApart);
        EXPECT_FALSE(touched) << "touching " << touched->Owner().name;
        const Collider* hides = HiddenBy(thing, foot);
        EXPECT_FALSE(hides) << "hidden by " << hides->Owner().name;
        const Plant* hidden = PlantHiddenBy(thing);
        EXPECT_FALSE(hidden) << "hiding " << hidden->entity().name;
        const Entity* thingHidden = ThingHiddenBy(host.Root(), thing);
        EXPECT_FALSE(thingHidden) << "hiding " << thingHidden->name;
        EXPECT_LT(glm::distance(seen, StartPoint()), kNearOnScreen * screen.y);
        EXPECT_LT(glm::distance(foot, start), kNearInTheRoom + glm::length(thing.Get<Collider>().WorldBounds().Size()));
        for (const Vec3& part : SeenParts(thing, foot)) {
            const Vec2 pixel(Camera::Main->WorldToScreen(part));
            for (const Entity* covering : engine::Interface::Get().Raycast(pixel))
                EXPECT_TRUE(covering->IsWithin(Hand().control->entity())) << "under " << covering->name;
            for (const Ref<Plant>& placed : Plants())
                if (const SinglePlantInfoUI* badge = CarryNeighbours::BadgeOf(placed.Get())) {
                    EXPECT_FALSE(badge->OnScreen(Camera::Main->GetView()).Contains(pixel))
                        << "under the badge of " << placed->entity().name;
                }
        }
        ASSERT_TRUE(player.SetDown());
    }
}

struct PlantBehind {
    const char* scene;
    PlantName standing;
    /// On the floor, a little behind where the next plant would wait in the empty room.
    Vec3 place;
    PlantName taken;
};

std::ostream& operator<<(std::ostream& out, const PlantBehind& row)
{
    return out << row.scene;
}

struct BehindTheStartPoint : testing::TestWithParam<PlantBehind>, RoomPlay {
    BehindTheStartPoint() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam().scene}) {}
};

INSTANTIATE_TEST_SUITE_P(
    Rooms, BehindTheStartPoint,
    testing::Values(PlantBehind{"Level_0_New", PlantName::Pothos, Vec3(-1.2F, 0, -3.6F), PlantName::Snake_plant},
                    PlantBehind{"Level_1_New", PlantName::Coleus, Vec3(0.8F, 0, -2.5F), PlantName::Snake_plant}),
    [](const auto& info) { return std::string(info.param.scene); });

// A plant set down on the rug's front, where the next plant from the panel would come out right before it: that one
// waits where it leaves the first in view, pot, leaves and badge, and it is set down there.
TEST_P(BehindTheStartPoint, ANewPlantWaitsWhereItHidesNoPlant)
{
    host.SettleAtTheFirstWindowSize();
    const Plant& standing = PlacePlant(GetParam().place, Assets::PlantOf(GetParam().standing));
    host.Wait(1);

    TakePlant(Assets::PlantOf(GetParam().taken));
    host.Wait(0.6F);
    const Entity& thing = Hand().Carried()->entity();
    const Vec3 foot = Hand().Target();
    SCOPED_TRACE(testing::Message() << "it waits at " << foot.x << ", " << foot.y << ", " << foot.z << ", "
                                    << standing.entity().name << " stands at " << standing.entity().Position().x << ", "
                                    << standing.entity().Position().z);
    EXPECT_TRUE(Hand().Carried()->CheckIfCanPlace(foot));
    const Plant* hidden = PlantHiddenBy(thing);
    EXPECT_FALSE(hidden) << "hiding " << hidden->entity().name;
    EXPECT_LT(glm::distance(Vec2(Camera::Main->WorldToScreen(foot)), StartPoint()),
              kNearOnScreen * engine::Screen::Size().y);
    ASSERT_TRUE(player.SetDown());
    EXPECT_FALSE(PlantHiddenBy(thing)) << "set down where it waited";
}

// A new item taken from a drawer, which closes as it is taken and lets the view glide back down, is drawn from its
// first frame where it waits once the view has come to rest, and never shown first at the start point over what stands
// there: in this room, at this size, the teddy on the rug. Its handles lie round it there as they would round a thing
// picked up there.
TEST(NewFromADrawer, IsDrawnWhereItWaitsFromItsFirstFrameWithItsHandlesRoundItThere)
{
    PlayerProgress progress = support::QuietProgress();
    for (int level = 0; level < Levels::kCount; ++level)
        progress.OpenedLevels.push_back(level);
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_1_CreativeMode", .progress = progress});
    play.host.SettleAtTheFirstWindowSize();
    ASSERT_TRUE(play.player.Click(*play.host.Root().FindDescendant("Seating")));
    play.host.Wait(1.5F);
    const CreatingItemButtonUI* chair = nullptr;
    for (const CreatingItemButtonUI* button : play.host.Root().FindAllInChildren<CreatingItemButtonUI>())
        if (button->Item().guid == kDeckChair.guid)
            chair = button;
    ASSERT_TRUE(chair);
    // As its button does, out of sight at the bottom of the drawer.
    chair->CreateItem();
    ASSERT_TRUE(RoomPlay::Hand().isMoving);

    const Entity& thing = RoomPlay::Hand().Carried()->entity();
    std::vector<Vec3> drawnAt;
    for (int frame = 0; frame < 90; ++frame) {
        play.host.Step();
        drawnAt.push_back(thing.Position());
    }
    for (std::size_t frame = 0; frame < drawnAt.size(); ++frame)
        EXPECT_LT(glm::distance(drawnAt[frame], thing.Position()), 0.01F)
            << "drawn in frame " << frame << " at " << drawnAt[frame].x << ", " << drawnAt[frame].z << ", not at "
            << thing.Position().x << ", " << thing.Position().z;
    EXPECT_TRUE(RoomPlay::Hand().Carried()->CheckIfCanPlace(RoomPlay::Hand().Target()));

    CarryGizmo& gizmo = *RoomPlay::Hand().control;
    const std::vector<engine::Area> kept = HandlesOnScreen(gizmo);
    gizmo.Hide();
    play.host.Step(2);
    const std::vector<engine::Area> fresh = HandlesOnScreen(gizmo);
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t part = 0; part < kept.size(); ++part)
        EXPECT_LT(glm::distance(kept[part].Center(), fresh[part].Center()), 1.0F)
            << "a handle lies where it was laid out for another place";
}

} // namespace

} // namespace game
