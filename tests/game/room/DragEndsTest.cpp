#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/room/RoomFixture.h"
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
    engine::Screen::Get().Resize({1366, 768});
    host.Wait(1);
    Entity& thing = Thing();
    if (GetParam().from) {
        ASSERT_TRUE(player.Move(thing, *GetParam().from));
        host.Wait(1);
    }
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

} // namespace
} // namespace game
