#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/CarryNeighbours.h"
#include "game/room/carry/MovableItem.h"
#include "support/SimulatedPointer.h"

#include <optional>

// Where a thing dragged by itself ends when the drag runs past the front edge of the room: at that edge, by the
// pointer, however few frames the hand took, as a player sees in a slow window.
namespace game {
namespace {

using engine::Camera;
using support::SimulatedPointer;

Vec2 OnScreen(Vec3 point)
{
    return Vec2(Camera::Main->WorldToScreen(point));
}

struct Case {
    const char* scene;
    const char* thing;
    /// Where it is set down first, on the floor, from where the drag starts; or where it stands.
    std::optional<Vec3> from;
    /// Pixels along the side of the floor below it, rightwards (leftwards below nought), from one place by the front
    /// edge to another, free, one.
    float along = 0;
};

std::ostream& operator<<(std::ostream& out, const Case& row)
{
    return out << row.scene << " " << row.thing;
}

struct PastTheFrontEdge : testing::TestWithParam<Case>, RoomPlay {
    PastTheFrontEdge() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam().scene}) {}

    /// The first thing of that name that stands on the floor.
    Entity& Thing() const
    {
        for (MovableItem* item : host.Root().FindAllInChildren<MovableItem>())
            if (item->entity().name == GetParam().thing && (GetParam().from || item->entity().Position().y < 0.1F))
                return item->entity();
        throw std::runtime_error(std::string("no ") + GetParam().thing + " on the floor");
    }

    /// The thing, in a window of the player's size, set down first where the row says.
    Entity& Ready()
    {
        host.SettleAtTheFirstWindowSize();
        Entity& thing = Thing();
        if (GetParam().from) {
            EXPECT_TRUE(player.Move(thing, *GetParam().from));
            host.Wait(1);
        }
        return thing;
    }

    /// Straight down the screen from the point, the first pixel that shows nothing of the room, and a little more.
    static Vec2 BeyondTheRoom(Vec2 from, const Entity& carried)
    {
        constexpr float kStep = 2;
        constexpr float kFurther = 12;
        const auto showsTheRoom = [&](Vec2 pixel) {
            const auto hits = engine::Physics::Get().RaycastAll(Camera::Main->ScreenPointToRay(pixel), 300,
                                                                {Layers::kSurface, Layers::kBlock, Layers::kItem});
            return std::ranges::any_of(
                hits, [&](const engine::Hit& hit) { return !hit.collider->entity().IsWithin(carried); });
        };
        Vec2 pixel = from;
        while (pixel.y > 0 && showsTheRoom(pixel))
            pixel.y -= kStep;
        return pixel - Vec2(0, kFurther);
    }

    /// Picks the thing up with a click, then drags it by itself in so many frames to the point; where it ends.
    Vec3 DragTo(Entity& thing, Vec2 to, int frames)
    {
        EXPECT_TRUE(player.PickUp(thing));
        host.Wait(0.3F);
        const Vec2 from = SimulatedPointer::VisiblePoint(thing).value();
        player.pointer.Down(from);
        for (int frame = 1; frame <= frames; ++frame)
            player.pointer.MoveTo(glm::mix(from, to, float(frame) / float(frames)));
        player.pointer.Up();
        host.Step();
        return Hand().isMoving ? Hand().Target() : thing.Position();
    }
};

INSTANTIATE_TEST_SUITE_P(Carry, PastTheFrontEdge,
                         testing::Values(Case{"Level_6_New", "WoodBox", Vec3(12, 0, -5)},
                                         Case{"Level_3_New", "Shoes", std::nullopt},
                                         Case{"Level_1_New", "Book", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.thing; });

TEST_P(PastTheFrontEdge, ADragEndsAtTheEdgeByThePointerHoweverQuickTheHand)
{
    Entity& thing = Ready();
    const Vec3 start = thing.Position();
    const Vec2 to = BeyondTheRoom(OnScreen(start), thing);

    std::optional<Vec3> slowly;
    for (const int frames : {45, 3}) {
        SCOPED_TRACE(testing::Message() << "dragged in " << frames << " frames to " << to.x << ", " << to.y);
        const Vec3 ended = DragTo(thing, to, frames);
        const Vec2 seen = OnScreen(ended);
        // Its foot at the room's edge, which is the pointer's too, a little more than its own depth away.
        EXPECT_LT(glm::distance(seen, to), 60) << "it ends at " << seen.x << ", " << seen.y;
        if (slowly) {
            EXPECT_LT(glm::distance(ended, *slowly), 0.15F)
                << "at " << ended.x << ", " << ended.z << " rather than " << slowly->x << ", " << slowly->z;
        }
        slowly = ended;
        if (Hand().isMoving) {
            ASSERT_TRUE(player.CarryTo(start) && player.SetDown());
        } else {
            ASSERT_TRUE(player.Move(thing, start));
        }
        host.Wait(0.5F);
    }
}

/// Straight down the screen from the point, past what stands on the floor, halfway down the side of the floor's slab
/// that is drawn below the floor's front edge.
Vec2 OnTheFloorsSide(Vec2 from, const Entity& carried)
{
    constexpr float kStep = 2;
    constexpr float kHalfTheSlab = 0.6F;
    std::optional<Vec3> edge;
    for (Vec2 pixel = from; pixel.y > 0; pixel.y -= kStep) {
        const auto hits = engine::Physics::Get().RaycastAll(Camera::Main->ScreenPointToRay(pixel), 300,
                                                            {Layers::kSurface, Layers::kBlock, Layers::kItem});
        const auto first = std::ranges::find_if(
            hits, [&](const engine::Hit& hit) { return !hit.collider->entity().IsWithin(carried); });
        if (first != hits.end() && first->normal.y > 0.5F && std::abs(first->point.y) < 0.05F)
            edge = first->point;
    }
    if (!edge)
        throw std::runtime_error("no floor below the point");
    return OnScreen(*edge - engine::kUp * kHalfTheSlab);
}

// The side of the floor's slab, drawn below its front edge, is that edge: a thing dragged by its Move handle onto it,
// and along it, stands on the floor just within the edge by the pointer and may be set down there, rather than stay
// where the pointer first crossed the edge, hanging over it, and be left behind.
struct AlongTheSideOfTheFloor : PastTheFrontEdge {};

INSTANTIATE_TEST_SUITE_P(Carry, AlongTheSideOfTheFloor,
                         testing::Values(Case{"Level_6_New", "WoodBox", Vec3(12, 0, -5), -60},
                                         Case{"Level_0_New", "suitcase", std::nullopt, 60},
                                         Case{"Level_1_New", "Book", std::nullopt, 60}),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.thing; });

TEST_P(AlongTheSideOfTheFloor, KeepsTheThingOnTheFloorByThePointer)
{
    const float apart = GetParam().along;
    Entity& thing = Ready();
    ASSERT_TRUE(player.PickUp(thing));
    host.Wait(0.3F);
    const Vec2 handle = Hand().control->move->Get<engine::Rect>().ScreenCenter();
    player.pointer.ClickAt(handle);
    const Vec2 seen = OnScreen(thing.Position());
    const Vec2 onto = OnTheFloorsSide(seen - Vec2(apart, 0), thing);
    const Vec2 along = OnTheFloorsSide(seen + Vec2(apart, 0), thing);
    SCOPED_TRACE(testing::Message() << "along the side from " << onto.x << ", " << onto.y << " to " << along.x << ", "
                                    << along.y);
    for (const auto& [from, to] : {std::pair(handle, onto), std::pair(onto, along)}) {
        constexpr int kFrames = 30;
        for (int frame = 1; frame <= kFrames; ++frame)
            player.pointer.MoveTo(glm::mix(from, to, float(frame) / float(kFrames)));
    }
    host.Wait(0.5F);

    const engine::Area drawn = BodyOnScreen(thing, Camera::Main->GetView(), Vec3(0));
    EXPECT_GT(along.x, drawn.min.x) << "beside it";
    EXPECT_LT(along.x, drawn.max.x) << "beside it";
    // Just below it, on the side of the floor under its front.
    EXPECT_LT(drawn.min.y - along.y, 30) << "it stands " << drawn.min.y - along.y << " pixels above the pointer";
    EXPECT_TRUE(Hand().Carried()->CheckIfCanPlace(Hand().Target())) << "it hangs over the edge";
    const Vec3 shown = Hand().Target();
    ASSERT_TRUE(player.SetDown());
    EXPECT_LT(glm::distance(thing.Position(), shown), 0.01F);
}

} // namespace
} // namespace game
