#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Layers.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/Carriable.h"
#include "game/room/carry/PlacementCheck.h"

#include <algorithm>
#include <array>

// Plants that love each other get their star by standing with their pots touching, whatever their sizes and pots.
namespace game {

namespace {

/// How far a pot reaches from its middle, as it is drawn.
float RadiusOf(const engine::Model& pot)
{
    const engine::Bounds bounds = engine::Models::BoundsOf(pot);
    return std::max({-bounds.min.x, bounds.max.x, -bounds.min.z, bounds.max.z});
}

/// The first kind of plant that comes in that size, in its first skin.
const ObjectSO& KindOf(PlantSize size)
{
    return *std::ranges::find_if(Assets::Plants(), [&](const ObjectSO& kind) {
        const engine::Int2 footprint = kind.variantsList.empty() ? kind.size : kind.variantsList.front().size;
        return footprint.x == static_cast<int>(size);
    });
}

struct Friends : testing::Test, RoomPlay {
    Friends()
    {
        // An empty floor: only the plants made here stand on it.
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
        PlantsOnSceneCollection::Instance->UpdateChildren();
        return plant;
    }

    /// Names what is in the way, if anything is.
    static testing::AssertionResult Refuses(const Plant& plant, Vec3 foot)
    {
        const auto judgement =
            PlacementCheck(PlacementCheck::kPlant).Judge(plant.entity().Get<engine::Collider>(), foot, false);
        if (judgement.verdict != PlacementCheck::Verdict::Refused)
            return testing::AssertionFailure() << "accepted";
        return testing::AssertionSuccess()
               << "refused for " << (judgement.cause ? judgement.cause->Owner().name : "no ground");
    }
};

TEST_F(Friends, PlantsOfAnyTwoSizesStandWithPotsTouchingAndAreThenNeighbours)
{
    constexpr std::array kSizes{PlantSize::Small, PlantSize::Middle, PlantSize::Big};
    const Vec3 first(2, 0, -4);
    const Vec3 away(-9, 0, -7);
    for (const PlantSize near : kSizes)
        for (const PlantSize other : kSizes) {
            const auto& nearPots = Assets::Pots().FloorPots(near);
            const auto& otherPots = Assets::Pots().FloorPots(other);
            for (int i = 0; i < static_cast<int>(nearPots.size()); ++i)
                for (int j = 0; j < static_cast<int>(otherPots.size()); ++j) {
                    Plant& standing = Make(near, i, first);
                    Plant& coming = Make(other, j, away);
                    const float touching = RadiusOf(nearPots[i].Get()) + RadiusOf(otherPots[j].Get());
                    const auto pair = testing::Message() << static_cast<int>(near) << " pot " << i << " beside "
                                                         << static_cast<int>(other) << " pot " << j;
                    for (const Vec3& way : {engine::kRight, glm::normalize(Vec3(1, 0, 1))}) {
                        EXPECT_FALSE(Refuses(coming, first + way * touching)) << pair;
                        EXPECT_TRUE(Refuses(coming, first + way * (touching - 0.15F))) << pair << ": pots overlap";
                    }
                    coming.SettleAt(first + engine::kRight * touching, 0);
                    EXPECT_LE(glm::distance(standing.entity().Position(), coming.entity().Position()), Plant::DISTANCE)
                        << pair;
                    EXPECT_EQ(standing.PointsFrom(coming), standing.PointsBeside(coming)) << pair;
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
    ASSERT_TRUE(std::ranges::count(snake.friendPlant, PlantName::Zamioculcas) > 0);
    Plant& first = TakePlant(snake);
    const auto radius = [](const Plant& plant) {
        return plant.entity().Get<engine::Collider>().LocalShape().halfExtents.x;
    };
    std::optional<Vec3> spot;
    for (float x = -10; x < 10 && !spot; x += 1)
        for (float z = -8; z < 8 && !spot; z += 1)
            if (const auto ground = engine::Physics::Get().Raycast({{x, 5, z}, -engine::kUp}, 20, Layers::kSurface);
                ground && player.Fits(ground->point) && player.Fits(ground->point + engine::kRight * 2.0F))
                spot = ground->point;
    ASSERT_TRUE(spot);
    ASSERT_TRUE(player.CarryTo(*spot) && player.SetDown());

    Plant& second = TakePlant(zz);
    const Vec3 beside = first.entity().Position() + engine::kRight * (radius(first) + radius(second) + 0.02F);
    ASSERT_TRUE(player.CarryTo(beside));
    ASSERT_TRUE(player.SetDown()) << "pots that touch may stand";
    EXPECT_TRUE(first.PlantHasBonusStar());
    EXPECT_TRUE(second.PlantHasBonusStar());
}

} // namespace

} // namespace game
