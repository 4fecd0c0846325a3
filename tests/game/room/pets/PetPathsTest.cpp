#include "engine/physics/Collider.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/Footprint.h"
#include "game/room/pets/AnimalAIClick.h"

namespace game {
namespace {

struct PetPaths : testing::TestWithParam<const char*>, RoomPlay {
    PetPaths() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}

    const Entity& Cat() const
    {
        for (const AnimalAIClick* pet : host.Root().FindAllInChildren<AnimalAIClick>())
            if (!pet->isDog)
                return pet->entity();
        throw std::runtime_error("no cat");
    }

    /// Steps a frame, and fails if the cat's middle is then inside a pot.
    void StepBesideThePots(const Entity& cat)
    {
        host.Step();
        const Vec2 at(cat.Position().x, cat.Position().z);
        for (const Ref<Plant>& plant : Plants()) {
            const Footprint pot = Footprint::Of(plant->entity().Get<engine::Collider>());
            ASSERT_GT(pot.DistanceTo(at), 0) << "the cat at " << at.x << ", " << at.y << " is in the pot at "
                                             << pot.Centre().x << ", " << pot.Centre().y;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(EveryCat, PetPaths, testing::Values("Level_1_New", "Level_3_New", "Level_4_New"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A plant set down on the floor just before a walking cat, before the cat's map of the floor has taken it in, is
// walked round, not through; and so are all the pots as the cat goes about the room for minutes afterwards.
TEST_P(PetPaths, ACatWalksRoundAPotSetDownInItsWay)
{
    host.Wait(1);
    const Entity& cat = Cat();
    // Far enough ahead that the cat has not yet walked onto the place while the pot is carried there: a pot over the
    // cat is refused.
    constexpr float kAhead = 3;
    constexpr int kInItsWay = 4;
    constexpr int kMostFrames = 30 * 120;
    for (int frame = 0; frame < kMostFrames && Plants().size() < kInItsWay; ++frame) {
        const Vec3 before = cat.Position();
        ASSERT_NO_FATAL_FAILURE(StepBesideThePots(cat));
        const Vec3 way = (cat.Position() - before) * Vec3(1, 0, 1);
        if (glm::length(way) < 0.01F)
            continue;
        TakePlant();
        const Vec3 ahead = cat.Position() + glm::normalize(way) * kAhead;
        if (!player.CarryTo({ahead.x, 0, ahead.z}) || !player.SetDown()) {
            Hand().RemoveCarried();
            continue;
        }
        for (int after = 0; after < 30 * 3; ++after)
            ASSERT_NO_FATAL_FAILURE(StepBesideThePots(cat));
    }
    ASSERT_GE(Plants().size(), 2U) << "no plant was set down in the cat's way";
    for (int frame = 0; frame < 30 * 240; ++frame)
        ASSERT_NO_FATAL_FAILURE(StepBesideThePots(cat));
}

// A thing in the hand, held before a walking cat, is walked round or waited before, never walked through; held over
// the cat, it cannot be set down there while they overlap.
TEST_P(PetPaths, ACatGivesWayToAThingInTheHandWhichCannotBeSetDownOnIt)
{
    host.Wait(1);
    const Entity& cat = Cat();
    const Entity& carried = TakePlant(Assets::PlantOf(PlantName::Snake_plant)).entity();
    host.Wait(0.5F);
    EXPECT_FALSE(Hand().Carried()->CheckIfCanPlace(cat.Position())) << "set down on the cat";

    // From where the pot is headed, not where it trails behind.
    const auto catOff = [&] {
        return Footprint::Of(carried.Get<engine::Collider>(), Hand().Target())
            .DistanceTo({cat.Position().x, cat.Position().z});
    };
    constexpr float kAhead = 2.5F;
    constexpr int kHeldBefore = 2;
    constexpr int kMostFrames = 30 * 120;
    int held = 0;
    for (int frame = 0; frame < kMostFrames && held < kHeldBefore; ++frame) {
        const Vec3 before = cat.Position();
        host.Step();
        const Vec3 way = (cat.Position() - before) * Vec3(1, 0, 1);
        if (glm::length(way) < 0.01F)
            continue;
        const Vec3 ahead = cat.Position() + glm::normalize(way) * kAhead;
        // Held still where it has come to rest, clear of the cat: carried through the cat, it is the player's doing.
        if (!player.CarryTo({ahead.x, 0, ahead.z}) || (host.Wait(0.3F), catOff() < 1))
            continue;
        ++held;
        for (int after = 0; after < 30 * 3; ++after) {
            host.Step();
            ASSERT_GT(catOff(), 0) << "the cat at " << cat.Position().x << ", " << cat.Position().z
                                   << " walks through the carried pot";
        }
    }
    EXPECT_GE(held, 1) << "the carried plant was never held in the cat's way";
}

} // namespace
} // namespace game
