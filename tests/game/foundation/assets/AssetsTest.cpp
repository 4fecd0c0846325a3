/*
 * Checks the shipped plants, pots, levels and a character against what play needs: ids that find
 * their plant, friends that fit side by side, meshes within their limits, and score thresholds
 * that can be reached. OffersOf regroups a level's flat list into one deal per score, and the two
 * level tests walk those deals. The last two tests build their own objects, to see how a skin is
 * added and when a template's model is kept or made again.
 */
#include "game/foundation/assets/Assets.h"

#include "engine/core/Content.h"
#include "engine/model/Models.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/save/NewProgress.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::MatchesRegex;

constexpr auto kGuidForm = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

/// The plants of each unlock score, in the order dealt.
std::map<int, std::vector<const ObjectSO*>> OffersOf(const LevelSettingsSO& level)
{
    // The map sorts the scores, while cards of one score keep their order in the list. Entries at
    // 0, 0 and 50 give two cards under 0 and one under 50.
    std::map<int, std::vector<const ObjectSO*>> offers;
    for (const auto& entry : level.objectsOnLevel)
        offers[entry.scoreToUnlock].push_back(entry.objectSO);
    return offers;
}

TEST(Assets, HoldAllSkinsWithUniqueGuidsAndAFreeOneForEveryKind)
{
    const std::string names = engine::Content::Read("translations/plants.csv");
    std::set<std::string> guids;
    for (const ObjectSO& plant : Assets::Plants()) {
        SCOPED_TRACE(ToString(plant.objectName));
        // The line break before and the comma after make the whole key match at the start of a
        // row, not just a part of a longer one.
        EXPECT_THAT(names, testing::HasSubstr("\n" + plant.objectNameLocalization + ","));
        EXPECT_TRUE(guids.insert(plant.GUID).second);
        std::vector<PlantRareLevel> rarities;
        for (const Variant& skin : plant.variantsList) {
            EXPECT_THAT(skin.GUID, MatchesRegex(kGuidForm));
            // Plants and skins share one set, so a skin may not reuse a plant's id either; insert
            // reports false on a repeat.
            EXPECT_TRUE(guids.insert(skin.GUID).second);
            EXPECT_EQ(Assets::FindPlant(skin.GUID), &plant);
            // This holds in both directions: a free skin must be Common, and a Common one must be
            // free.
            EXPECT_EQ(skin.price == 0, skin.rareLevel == PlantRareLevel::Common);
            rarities.push_back(skin.rareLevel);
        }
        EXPECT_THAT(rarities, AllOf(Contains(PlantRareLevel::Common), Contains(PlantRareLevel::Uncommon)));
    }
    // Plants plus skins. Adding or removing either means changing these counts.
    EXPECT_EQ(guids.size(), 30U + 122U);
    EXPECT_EQ(Assets::FindPlant("unknown"), nullptr);
    EXPECT_EQ(Assets::PlantOf(PlantName::Vegetables).GUID, "d191aedf-18a2-42e0-97d2-074c8425be49");
    EXPECT_EQ(Assets::PlantOf(PlantName::SEA).GUID, "9690da3e-f405-4366-92c4-62c077cb4a72");
}

TEST(Assets, ANewGameStartsWithTwoSmallFriends)
{
    const auto guids = NewProgress().PlantsOnButton_new;
    ASSERT_EQ(guids.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        const ObjectSO* plant = Assets::FindPlant(guids[i]);
        // With two entries, 1 - i is the other one, so the friendship is checked from both sides.
        const ObjectSO* other = Assets::FindPlant(guids[1 - i]);
        ASSERT_TRUE(plant && other);
        EXPECT_EQ(plant->size.x, 2);
        EXPECT_THAT(plant->friendPlant, Contains(other->objectName));
    }
}

TEST(Assets, FriendsCanStandCloseEnoughAndAreNotEnemies)
{
    for (const ObjectSO& plant : Assets::Plants()) {
        SCOPED_TRACE(ToString(plant.objectName));
        EXPECT_GE(plant.friendPlant.size(), 3U);
        for (const PlantName name : plant.friendPlant) {
            // Widths 4 and 3 make 7 and pass; 4 and 4 make 8 and fail.
            EXPECT_LT(plant.size.x + Assets::PlantOf(name).size.x, 8) << "two big pots are too wide to be neighbours";
            EXPECT_THAT(plant.enemyPlant, testing::Not(Contains(name)));
        }
    }
}

TEST(Assets, EverySkinGrowsToTheSizeOfItsFootprintWithinTheTriangleBudget)
{
    // The lowest and highest top of a grown plant, by the width of its footprint. A skin of
    // another width makes at() throw, which fails the test, so a new size needs a row here.
    const std::map<int, std::pair<float, float>> heights{{2, {0.9F, 2.2F}}, {3, {1.7F, 3.4F}}, {4, {3.7F, 6.6F}}};
    std::size_t fine = 0;
    std::size_t coarser = 0;
    for (const ObjectSO& plant : Assets::Plants()) {
        for (const Variant& skin : plant.variantsList) {
            SCOPED_TRACE(skin.GUID);
            const engine::ModelPiece& piece = skin.modelTemplate.Get().pieces.at(0);
            const engine::Mesh& mesh = *piece.mesh;
            // A piece without a coarse mesh counts its full one in both sums, which pulls the
            // ratio checked at the end towards 1.
            const engine::Mesh& coarse = piece.coarse ? *piece.coarse : mesh;
            fine += mesh.indices.size();
            coarser += coarse.indices.size();
            const engine::Bounds fineBounds = mesh.GetBounds();
            const engine::Bounds coarseBounds = coarse.GetBounds();
            // The shifts of the two opposite corners are added, so 0.2 at one and 0.15 at the
            // other already fail.
            EXPECT_LT(glm::distance(coarseBounds.min, fineBounds.min) + glm::distance(coarseBounds.max, fineBounds.max),
                      0.3F)
                << "the coarse plant grows in the same shape";
            const auto [lowest, highest] = heights.at(skin.size.x);
            EXPECT_THAT(mesh.GetBounds().max.y, AllOf(Ge(lowest), Le(highest)));
            EXPECT_LE(mesh.indices.size() / 3, 3200U);
            EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const engine::Vertex& vertex) {
                // A NaN or infinity in a component of either vector carries through to the dot
                // product, so one test covers all six numbers.
                return std::isfinite(glm::dot(vertex.position, vertex.normal));
            }));
        }
    }
    // The limit is on the total over the skins, not on each: for 1000 fine indices the coarse
    // meshes must stay below 600. Indices stand in for triangles, three to one.
    EXPECT_LT(coarser, fine * 3 / 5) << "drafts draw the plants with about half as many triangles";
}

TEST(Assets, EveryPotListOffersAChoiceOfAnchoredPots)
{
    const PotsSO& pots = Assets::Pots();
    for (const auto* list : {&pots.pots2x2, &pots.pots3x3, &pots.pots4x4, &pots.potsOnwall2x2}) {
        EXPECT_GE(list->size(), 5U);
        for (const ModelTemplate& pot : *list)
            EXPECT_NE(engine::Models::FindPart(pot.Get(), "anchor"), nullptr);
    }
}

TEST(Assets, LevelListsAscendFromZeroToTheGoalAndShowEveryKind)
{
    ASSERT_EQ(Assets::Levels().size(), 12U);
    std::set<PlantName> kinds;
    int previousGoal = 0;
    for (int number = 0; number < 12; ++number) {
        SCOPED_TRACE(number);
        const LevelSettingsSO& level = Assets::Levels()[number];
        // The raw list has to be checked here, because the map made from it below would sort a
        // muddled one.
        EXPECT_TRUE(std::ranges::is_sorted(level.objectsOnLevel, {}, &LevelSettingsSO::ObjectOnLevel::scoreToUnlock));
        const auto offers = OffersOf(level);
        EXPECT_EQ(offers.begin()->first, 0);
        EXPECT_TRUE(offers.contains(level.scoreMax));
        bool freeCactus = false;
        for (const auto& [score, plants] : offers) {
            // This must stop the test when it fails, since the first two cards are read by index
            // further down.
            ASSERT_GE(plants.size(), 2U);
            // The condition on score and number does not change with the card; it leaves out cards
            // dealt at the goal itself and those of level 11, so each kind must turn up earlier
            // than that.
            for (std::size_t card = 0; card < plants.size() && score < level.scoreMax && number <= 10; ++card)
                kinds.insert(plants[card]->objectName);
            // Only the first two cards of a deal count as free.
            freeCactus |= plants[0]->objectName == PlantName::Cactus || plants[1]->objectName == PlantName::Cactus;
        }
        const bool taskAsksForCactus = number == 1 || number == 2 || number == 8 || number == 11;
        EXPECT_TRUE(freeCactus || !taskAsksForCactus);
        if (number <= 10) {
            // The exchange hands back the previous goal while storing this one, so goals must
            // strictly rise from level 0 to level 10. Level 11 is exempt.
            EXPECT_GT(level.scoreMax, std::exchange(previousGoal, level.scoreMax));
        }
    }
    EXPECT_EQ(kinds.size(), 30U);
    EXPECT_GE(Assets::Levels()[10].scoreMax, 1500);
}

// Plays each level badly: from each deal come the two cards with the lowest scores, and each has
// one need met. Cards worth 10 and 12 bring 10 + 12 + 2 * 5 = 32, so the next threshold may be 32
// at most. The total runs on from deal to deal.
TEST(Assets, ThePoorestCardsWithOneNeedMetReachEveryThreshold)
{
    constexpr int kOneNeed = 5;
    for (int number = 0; number < 12; ++number) {
        SCOPED_TRACE(number);
        const LevelSettingsSO& level = Assets::Levels()[number];
        auto offers = OffersOf(level);
        std::vector<std::vector<const ObjectSO*>> deals;
        if (number == 0) {
            const auto guids = NewProgress().PlantsOnButton_new;
            // In level 0 the two plants of a new game come before the listed deals. They alone
            // must reach the first threshold above 0, and the cards listed at 0 pay for the one
            // after it.
            deals.push_back({Assets::FindPlant(guids.at(0)), Assets::FindPlant(guids.at(1))});
        }
        for (const auto& offer : offers)
            deals.push_back(offer.second);

        // The threshold at 0 needs no points, so it goes, but only after its cards were copied
        // into the deals. From here on, deal i pays for threshold i.
        offers.erase(0);
        int total = 0;
        std::size_t dealt = 0;
        for (const auto& offer : offers) {
            auto& cards = deals[dealt++];
            std::ranges::sort(cards, {}, &ObjectSO::score);
            total += cards[0]->score + cards[1]->score + 2 * kOneNeed;
            EXPECT_GE(total, offer.first);
        }
        EXPECT_LE(dealt * 2, number == 0 ? 8U : 56U);
    }
}

TEST(Assets, ACharacterHasNoPortraitForAMoodItLacks)
{
    const CharacterSO* tiro = Assets::FindCharacter("Tiro");
    ASSERT_NE(tiro, nullptr);
    EXPECT_EQ(tiro->PortraitFor(EmotionType::wink).File(), "art/story/Tiro_wink.svg");
    // A mood without a picture gives an empty result that tests false, not the portrait of another
    // mood.
    EXPECT_FALSE(tiro->PortraitFor(EmotionType::tears));
}

TEST(ObjectSO, AddVariantAppendsABlankSkinWithANewGuid)
{
    const support::TestHost host;
    ObjectSO plant;
    plant.AddVariant();
    // Copied rather than referenced, because adding the second skin may move the vector's
    // elements.
    const std::string first = plant.variantsList[0].GUID;
    plant.AddVariant();
    ASSERT_EQ(plant.variantsList.size(), 2U);
    EXPECT_EQ(plant.variantsList[0].GUID, first);
    EXPECT_THAT(plant.variantsList[1].GUID, AllOf(MatchesRegex(kGuidForm), testing::Ne(first)));
}

// A skin's grown model is kept while a plant in the room or a picture holds its meshes, and let go after: each card
// that is dealt grows its plant's skins for their pictures.
TEST(ModelTemplate, KeepsItsModelWhileAnythingHoldsItAndMakesItAgainOnceLetGo)
{
    int made = 0;
    const ModelTemplate skin([&made] {
        ++made;
        engine::Model model;
        model.pieces.push_back({.mesh = std::make_shared<const engine::Mesh>()});
        return model;
    });
    // Holding just the mesh, and not the model around it, must be enough to keep the model.
    std::shared_ptr<const engine::Mesh> shown = skin.Get().pieces.front().mesh;
    ModelTemplate::ForgetUnused();
    EXPECT_EQ(skin.Get().pieces.front().mesh, shown);
    EXPECT_EQ(made, 1);

    shown.reset();
    ModelTemplate::ForgetUnused();
    EXPECT_NE(skin.Get().pieces.front().mesh, nullptr);
    // The count is what proves a second making: a new mesh could happen to lie at the old address,
    // so comparing pointers would prove nothing.
    EXPECT_EQ(made, 2);
}

} // namespace
} // namespace game
