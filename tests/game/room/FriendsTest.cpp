/*
 * Compares what the eye sees as two pots touching with what the placement and friendship rules
 * accept. The first test projects pot models to the screen, slides one towards the other until
 * their outlines meet or the placement check refuses, and then requires that spot to be allowed
 * and within friendship distance. The others play through the simulated player: they take a plant,
 * carry it, set it down and read the bonus stars of both plants on the way. Each test loads its
 * own scene, and the helpers rely on that scene's main camera and shared collections.
 */
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Screen.h"
#include "game/foundation/Layers.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/PlacementCheck.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <array>
#include <ranges>

// Plants that love each other get their star by standing with their pots touching, whatever their sizes and pots.
namespace game {

namespace {

/// The first kind of plant that comes in that size, in its first skin.
const ObjectSO& KindOf(PlantSize size)
{
    // The size's number is compared with the footprint's width, taken from the first variant where
    // a kind has variants and from the kind itself otherwise. The result is dereferenced
    // unchecked, so some kind must exist for each size asked for.
    return *std::ranges::find_if(Assets::Plants(), [&](const ObjectSO& kind) {
        const engine::Int2 footprint = kind.variantsList.empty() ? kind.size : kind.variantsList.front().size;
        return footprint.x == static_cast<int>(size);
    });
}

/// The outline of a pot on the screen, standing with its foot at `foot`: the hull of its drawn points.
std::vector<Vec2> SeenOutline(const engine::Model& pot, Vec3 foot)
{
    // Vertices are only shifted by the foot, not turned or scaled, so the outline fits a pot that
    // stands unrotated at its model's own size.
    std::vector<Vec2> points;
    for (const engine::ModelPiece& piece : pot.pieces)
        for (const engine::Vertex& vertex : piece.mesh->vertices)
            points.emplace_back(engine::Camera::Main->WorldToScreen(foot + vertex.position));
    // The hull is built by sweeping the points from left to right, which needs them ordered by x,
    // with y deciding between equals.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        // The cross product of the two steps, strictly above zero for a left turn. From (0,0) over
        // (1,0) to (1,1) it is 1; on to (2,0) it is 0, so points in a straight line and repeated
        // points are dropped as no corner.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Vec2> hull;
    // The first pass makes one half of the hull from left to right; the reversal at its end lets
    // the second make the other half on the way back.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass may not take away corners that the first has settled, so popping stops
        // at the size the hull had when the pass began.
        const std::size_t base = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= base + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a pass is the first of the other one, and would stand in the hull
        // twice if it stayed.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Whether two convex outlines share a point: no edge of either parts them.
bool Meet(const std::vector<Vec2>& one, const std::vector<Vec2>& other)
{
    for (const std::vector<Vec2>* edges : {&one, &other})
        for (std::size_t i = 0; i < edges->size(); ++i) {
            // The remainder joins the last corner to the first, so the closing edge is tried too.
            const Vec2 along = (*edges)[(i + 1) % edges->size()] - (*edges)[i];
            // Perpendicular to the edge. Its length does not matter, as both outlines are measured
            // along the same vector.
            const Vec2 across(-along.y, along.x);
            const auto [lowOne, highOne] =
                std::ranges::minmax(one | std::views::transform([&](Vec2 p) { return glm::dot(p, across); }));
            const auto [lowOther, highOther] =
                std::ranges::minmax(other | std::views::transform([&](Vec2 p) { return glm::dot(p, across); }));
            // A gap between the two ranges on one such line proves the outlines apart. The
            // comparison is strict, so ranges 0 to 2 and 2 to 3 still meet, while 0 to 2 and 2.5
            // to 3 do not.
            if (highOne < lowOther || highOther < lowOne)
                return false;
        }
    // For convex outlines it is enough to have tried the directions across their edges: if they
    // were apart, one of these would have shown a gap.
    return true;
}

/// Two pots side by side in a real room, as the player sees them: on the screen, one beside the other.
struct Friends : testing::Test, RoomPlay {
    Friends() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_2_New"})
    {
        host.SettleAtTheFirstWindowSize();
        // Only the plants made here stand on the floor.
        for (Carriable* thing : host.Root().FindAllInChildren<Carriable>())
            thing->entity().SetActive(false);
    }

    static Plant& Make(PlantSize size, int pot, Vec3 place)
    {
        const PlantCreatingSystem& creator = *PlantCreatingSystem::Instance;
        const ModelTemplate& model = Assets::Pots().FloorPots(size).at(pot);
        Plant& plant = Plant::Create(KindOf(size), *creator.plantTemplate, 0, {model.Get(), pot},
                                     {Assets::Pots().potsOnwall2x2.front().Get(), 0}, -1, *creator.plantsParent);
        plant.SettleAt(place, 0);
        // The collection is refreshed once the plant stands in its place, so that it takes in the
        // new plant before anything asks about neighbours.
        PlantsOnSceneCollection::Instance->UpdateChildren();
        return plant;
    }

    /// Names what is in the way, if anything is.
    static testing::AssertionResult Refuses(const Plant& plant, Vec3 foot)
    {
        // The plant is judged as if its foot were at the given point, while it goes on standing
        // where it is. Success here means refused: a failed EXPECT_FALSE therefore prints the
        // obstacle, and a failed EXPECT_TRUE prints "accepted".
        const auto judgement =
            PlacementCheck(PlacementCheck::kPlant).Judge(plant.entity().Get<engine::Collider>(), foot, false);
        if (judgement.verdict != PlacementCheck::Verdict::Refused)
            return testing::AssertionFailure() << "accepted";
        return testing::AssertionSuccess()
               << "refused for " << (judgement.cause ? judgement.cause->Owner().name : "no ground");
    }

    /// The way along the floor that the screen shows going to the right.
    static Vec3 RightOnScreen()
    {
        // The camera's own right, with its height dropped and its length brought back to 1, so
        // that multiples of it are distances along the floor.
        const engine::View view = engine::Camera::Main->GetView();
        const Vec3 right = view.rotation * engine::kRight;
        return glm::normalize(Vec3(right.x, 0, right.z));
    }
};

TEST_F(Friends, PlantsOfAnyTwoSizesSeenWithTheirPotsTouchingAreNeighbours)
{
    // Open floor before the bed, the camera as the room opens.
    const Vec3 first = Ground({-1, 4, 1});
    // Asked for 9 units off in x and 7 in z, over 11 in all, well beyond the 4 at which the slide
    // starts, so the waiting plant does not disturb the one being tested.
    const Vec3 away = Ground({8, 4, -6});
    const Vec3 right = RightOnScreen();
    const engine::View view = engine::Camera::Main->GetView();
    // One unit to the right, measured on the screen at the standing pot. It turns pixels into
    // floor distance: at 50 pixels to the unit, the two pixels below become 0.04.
    const float pixelsPerUnit = glm::distance(Vec2(view.ToScreen(first + right)), Vec2(view.ToScreen(first)));
    // As near as the eye tells pots apart: a pixel or two of floor between them.
    const float seenTouching = 2 / pixelsPerUnit;
    constexpr std::array kSizes{PlantSize::Small, PlantSize::Middle, PlantSize::Big};
    for (const PlantSize near : kSizes)
        for (const PlantSize other : kSizes) {
            const auto& nearPots = Assets::Pots().FloorPots(near);
            const auto& otherPots = Assets::Pots().FloorPots(other);
            for (int i = 0; i < static_cast<int>(nearPots.size()); ++i)
                for (int j = 0; j < static_cast<int>(otherPots.size()); ++j) {
                    Plant& standing = Make(near, i, first);
                    Plant& coming = Make(other, j, away);
                    const auto pair = testing::Message() << static_cast<int>(near) << " pot " << i << " beside "
                                                         << static_cast<int>(other) << " pot " << j;
                    // Camera and standing pot keep still for the whole pair, so this outline is
                    // made once and only the other is projected anew at each step.
                    const std::vector<Vec2> standingSeen = SeenOutline(nearPots[i].Get(), first);
                    for (const float side : {-1.0F, 1.0F}) {
                        const Vec3 way = right * side;
                        // Slid in from the side until the pots meet on the screen, or their footprints do: in long
                        // steps, then back one and on in short ones.
                        const auto stops = [&](float apart) {
                            return Meet(standingSeen, SeenOutline(otherPots[j].Get(), first + way * apart)) ||
                                   Refuses(coming, first + way * apart);
                        };
                        // If the pots first stop at 1.234, the long steps run from 4 down to 1.2
                        // and back to 1.3, and the short ones down to 1.23 and back to 1.24. The
                        // test against 0 ends the slide if nothing ever stops it.
                        float apart = 4;
                        for (const float step : {0.1F, 0.01F}) {
                            while (apart > 0 && !stops(apart))
                                apart -= step;
                            apart += step;
                        }
                        // Undoes the last step back, so that apart is the distance at which the
                        // pots were found to stop, 1.23 in that example. The spot beside is then
                        // 1.24 plus the two pixels.
                        apart -= 0.01F;
                        const Vec3 beside = first + way * (apart + 0.01F + seenTouching);
                        EXPECT_FALSE(Refuses(coming, beside)) << pair;
                        // The outlines may have met on the screen before the footprints did.
                        // Requiring a refusal 0.15 further in keeps the two from differing by more
                        // than that.
                        EXPECT_TRUE(Refuses(coming, first + way * (apart - 0.15F))) << pair << ": pots overlap";
                        // The distance and the points below are read from where the plants really
                        // stand, so the coming one has to be moved there first.
                        coming.SettleAt(beside, 0);
                        EXPECT_LE(glm::distance(standing.entity().Position(), coming.entity().Position()),
                                  Plant::DISTANCE)
                            << pair << (side < 0 ? " on the left" : " on the right");
                        EXPECT_EQ(standing.PointsFrom(coming), standing.PointsBeside(coming)) << pair;
                        coming.SettleAt(away, 0);
                    }
                    // Each pair uses the same two places, so both plants must be gone before the
                    // next pair is made.
                    for (Plant* plant : {&standing, &coming}) {
                        plant->entity().SetActive(false);
                        plant->entity().Destroy();
                    }
                }
        }
}

struct LevelTwo : testing::Test, RoomPlay {
    LevelTwo() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_2_New"}) {}
};

TEST_F(LevelTwo, MediumPlantsThatLoveEachOtherGetTheirStarSideBySide)
{
    host.Wait(1);
    const ObjectSO& snake = Assets::PlantOf(PlantName::Snake_plant);
    const ObjectSO& zz = Assets::PlantOf(PlantName::Zamioculcas);
    // Guards the premise: without this friendship in the data, a missing star would say nothing
    // about distance.
    ASSERT_TRUE(std::ranges::count(snake.friendPlant, PlantName::Zamioculcas) > 0);
    Plant& first = TakePlant(snake);
    const auto radius = [](const Plant& plant) {
        return plant.entity().Get<engine::Collider>().LocalShape().halfExtents.x;
    };
    std::optional<Vec3> spot;
    // Tries the floor at every whole unit, with a ray down from height 5, and keeps the first
    // point where the carried plant fits both there and 2 units to the right. The second plant is
    // not taken yet, so the first one stands in for it.
    for (float x = -10; x < 10 && !spot; x += 1)
        for (float z = -8; z < 8 && !spot; z += 1)
            if (const auto ground = engine::Physics::Get().Raycast({{x, 5, z}, -engine::kUp}, 20, Layers::kSurface);
                ground && player.Fits(ground->point) && player.Fits(ground->point + engine::kRight * 2.0F))
                spot = ground->point;
    ASSERT_TRUE(spot);
    ASSERT_TRUE(player.CarryTo(*spot) && player.SetDown());

    Plant& second = TakePlant(zz);
    // Half the width of each pot plus a gap of 0.02: with halves of 0.5 and 0.5 the centres stand
    // 1.02 apart.
    const Vec3 beside = first.entity().Position() + engine::kRight * (radius(first) + radius(second) + 0.02F);
    ASSERT_TRUE(player.CarryTo(beside));
    ASSERT_TRUE(player.SetDown()) << "pots that touch may stand";
    EXPECT_TRUE(first.PlantHasBonusStar());
    EXPECT_TRUE(second.PlantHasBonusStar());
}

struct LevelThree : testing::Test, RoomPlay {
    LevelThree() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_3_New"}) {}
};

TEST_F(LevelThree, TwoSkinsOfOneKindOneBehindTheOtherOnTheBalconyAreFriends)
{
    host.Wait(1);
    const ObjectSO& cactus = Assets::PlantOf(PlantName::Cactus);
    ASSERT_TRUE(std::ranges::count(cactus.friendPlant, PlantName::Cactus) > 0);
    constexpr int kRubyMoon = 4;
    constexpr int kBlueTorch = 3;
    Plant& standing = PlacePlant(Ground({5.6F, 3, -8.1F}), cactus, kRubyMoon);
    const Vec3 foot = standing.entity().Position();
    // The direction in which the camera looks at the pot's foot; flattened onto the floor, it
    // points from the player to behind the plant.
    const Vec3 sight = engine::Camera::Main->ScreenPointToRay(engine::Camera::Main->WorldToScreen(foot)).direction;
    const Vec3 away = glm::normalize(Vec3(sight.x, 0, sight.z));
    // Twice the half width, as both plants are of one kind, and 0.05 to spare: a half width of 0.4
    // gives 0.85.
    const float touching = 2 * standing.entity().Get<engine::Collider>().LocalShape().halfExtents.x + 0.05F;
    // Right behind it, where its own leaves hide the other's pot from the player, and right before it.
    for (const float side : {1.0F, -1.0F}) {
        const auto way = testing::Message() << (side > 0 ? "behind" : "before");
        Plant& coming = TakePlant(cactus, kBlueTorch);
        ASSERT_TRUE(player.CarryTo(foot + away * side * touching)) << way;
        ASSERT_TRUE(player.Fits(foot + away * side * touching)) << way;
        // Both stars are read before the plant is set down, since they have to show while it is
        // still carried, and again afterwards.
        EXPECT_TRUE(coming.PlantHasBonusStar()) << way << ": the carried one's star";
        EXPECT_TRUE(standing.PlantHasBonusStar()) << way << ": the standing one's star";
        ASSERT_TRUE(player.SetDown()) << way;
        EXPECT_TRUE(coming.PlantHasBonusStar()) << way << ": set down";
        EXPECT_TRUE(standing.PlantHasBonusStar()) << way << ": beside the one set down";
        // The plant is removed and the collection refreshed before the step, after which the
        // standing plant must have lost its star. That also makes the next side start from a plant
        // without one.
        coming.entity().SetActive(false);
        coming.entity().Destroy();
        PlantsOnSceneCollection::Instance->UpdateChildren();
        host.Step();
        EXPECT_FALSE(standing.PlantHasBonusStar()) << way << ": alone again";
    }
}

struct LevelSeven : testing::Test, RoomPlay {
    LevelSeven() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_7_New"}) {}
};

TEST_F(LevelSeven, TheFloorRoundACarriedPlantShowsHowFarItsFriendsCount)
{
    host.Wait(1);
    // An Orchid on the terrarium's moss, and a Lily that loves it carried up from in front: seen from the room's
    // camera, a pot behind another looks as near as one beside it while it stands much further off.
    Plant& orchid = PlacePlant(Ground({14.2F, 3, 10.5F}), Assets::PlantOf(PlantName::Orchid));
    const Vec3 foot = orchid.entity().Position();
    Plant& lily = TakePlant(Assets::PlantOf(PlantName::Lily));
    ASSERT_TRUE(std::ranges::count(lily.objectSO->friendPlant, PlantName::Orchid) > 0);
    const engine::Decal& reach = *lily.entity().FindAllInChildren<SinglePlantInfoUI>().front()->reach;
    struct Case {
        Vec3 offset;
        bool friends;
    };
    // The friendship distance has to lie between 1.9 and 2.01. The last offset is only 1.95 deep,
    // but with 0.5 sideways it is 2.01 long, so it shows that the straight distance counts and not
    // each axis by itself.
    const Case kCases[] = {
        {{1.3F, 0, 0}, true}, {{1.9F, 0, 0}, true}, {{2.1F, 0, 0}, false}, {{0.5F, 0, -1.95F}, false}};
    for (const auto& [offset, friends] : kCases) {
        const auto where = testing::Message() << "carried " << glm::length(offset) << " from it";
        ASSERT_TRUE(player.CarryTo(foot + offset)) << where;
        host.Wait(0.2F);
        ASSERT_TRUE(reach.entity().IsActive()) << where;
        // The decal's size is its full width, so half of it is the radius of the ring on the
        // floor.
        EXPECT_FLOAT_EQ(reach.size.x / 2, Plant::DISTANCE);
        EXPECT_EQ(lily.PlantHasBonusStar(), friends) << where;
        EXPECT_EQ(orchid.PlantHasBonusStar(), friends) << where;
        // Gold has more red than blue; a white or grey ring has the same of both and does not
        // count.
        const bool gold = reach.color.r > reach.color.b;
        EXPECT_EQ(gold, friends) << where << ": the floor round it turns gold with the star";
    }
    // The last case left the Lily out of reach, so it is carried back to the first offset, 1.3
    // away, before it is set down.
    ASSERT_TRUE(player.CarryTo(foot + kCases[0].offset) && player.SetDown());
    EXPECT_FALSE(reach.entity().IsActive()) << "set down, it shows no reach";
}

} // namespace

} // namespace game
