/*
 * Checks how plants and skins are dealt, remembered and described, from the dealer's rarity shares
 * to the tips shown for a plant. The Collection fixture holds an editable room, catalogue and
 * progress; a test changes these first and then calls Start, which builds a host from them and
 * returns its CollectionManager. Calling Start again opens another room from the fixture's own
 * progress, not from what the previous host saved.
 */
#include "game/foundation/levels/Loader.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "support/GameHost.h"
#include "support/ScoreRoom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using enum PlantRareLevel;
using testing::Contains;
using testing::ElementsAre;

// Skins are named by their position, because the size is read before the new one is added: three
// rarities give skin0, skin1 and skin2. A variant index therefore tells which entry of the list
// was drawn.
ObjectSO PlantWith(std::initializer_list<PlantRareLevel> rarities)
{
    ObjectSO plant{.GUID = "plant"};
    for (const PlantRareLevel rarity : rarities)
        plant.variantsList.push_back({.GUID = "skin" + std::to_string(plant.variantsList.size()), .rareLevel = rarity});
    return plant;
}

class Collection : public testing::Test {
protected:
    CollectionManager& Start(const std::string& scene = "Level_0_New")
    {
        // Ends the old host before the options for the new one are built, so the room's builder is
        // not asked for while a previous room still lives. References taken from that host end
        // here.
        host.reset();
        host.emplace(support::GameOptions{.scene = scene, .progress = progress, .room = room.Builder()});
        return *CollectionManager::Instance;
    }

    support::ScoreRoom room{{0, 10, 30}, 100};
    // An alias into room, which must be declared before it. Edits made through it reach the
    // catalogue that the room is built from.
    std::vector<ObjectSO>& plants = room.catalogue;
    PlayerProgress progress = support::QuietProgress();
    std::optional<support::GameHost> host;
};

TEST(SkinDealing, RarityFollowsThePlaceInTheDealAndTheRisingChances)
{
    const support::TestHost host;
    const ObjectSO plant = PlantWith({Common, Uncommon, Rare});
    // Gives the share of each variant in percent: each of the 40000 draws adds 0.0025. The plant
    // has one skin per rarity, so these are the shares of the rarities as well.
    const auto percentages = [&](SkinDealer& dealer, int card) {
        std::vector<double> shares(3);
        for (int draw = 0; draw < 40000; ++draw)
            shares[dealer.GetSkinByCardNumber(plant, card).value()] += 100.0 / 40000;
        return shares;
    };
    // At 79 percent, 40000 draws have a standard deviation of about 0.2 points, so a tolerance of
    // 0.6 is roughly three of them. Fewer draws would need a wider tolerance.
    const auto about = [](std::vector<double> shares) { return testing::Pointwise(testing::DoubleNear(0.6), shares); };

    SkinDealer dealer;
    // The first two cards have a fixed rarity, while the third and fourth are drawn by chances
    // that are recalculated before each of them.
    EXPECT_THAT(percentages(dealer, 1), about({100, 0, 0}));
    EXPECT_THAT(percentages(dealer, 2), about({0, 100, 0}));
    dealer.CalculateNewChances();
    EXPECT_THAT(percentages(dealer, 3), about({79, 5, 16}));
    dealer.CalculateNewChances();
    EXPECT_THAT(percentages(dealer, 4), about({84, 5, 11}));
}

TEST_F(Collection, UnseenPlantsComeFirstAndThenOnlySeenOnes)
{
    // A saved GUID that matches no plant must neither disturb the draws nor turn up among them.
    progress.userFirstPlantCollection = {"no such plant"};
    CollectionManager& collection = Start();
    // With unlocks at 0, 10 and 30, a total of 12 opens the first two plants and leaves the third
    // locked.
    support::ScoreRoom::AnnounceTotal(12);
    for (const int expected : {0, 1}) {
        EXPECT_EQ(&collection.GetRandomPlant(), &plants[expected]);
        collection.AddPlantToCollection(plants[expected].GUID);
    }
    std::set<const ObjectSO*> drawn;
    // With both plants equally likely, 50 draws would miss one of them with a chance of about 2 in
    // 2^50. The set is ordered by address, which for elements of one vector is their order in the
    // catalogue.
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(&collection.GetRandomPlant());
    EXPECT_THAT(drawn, ElementsAre(&plants[0], &plants[1]));
}

TEST_F(Collection, ASkinRestsForSixCardsAndACardIsNeverBlank)
{
    CollectionManager& collection = Start();
    const ObjectSO seven = PlantWith({Common, Common, Common, Common, Common, Common, Common});
    std::vector<int> dealt;
    // With seven skins and a rest of six cards, the eighth card finds only the first one rested,
    // the ninth only the second, and so on. The second seven must therefore repeat the first seven
    // in the same order.
    for (int card = 0; card < 14; ++card)
        dealt.push_back(collection.GetRandomSkin(seven, false, 0).variantIndex);
    EXPECT_EQ(std::set(dealt.begin(), dealt.begin() + 7).size(), 7U);
    EXPECT_TRUE(std::equal(dealt.begin(), dealt.begin() + 7, dealt.begin() + 7));

    // A plant with a single skin has nothing to replace it with, so that skin has to come whatever
    // rarity the card would call for.
    const ObjectSO onlyRare = PlantWith({Rare});
    EXPECT_EQ(collection.GetRandomSkin(onlyRare, false, 2).variantIndex, 0);
}

TEST_F(Collection, TheFourthDullDealBringsANewSkinButAFixedCardKeepsItsPlant)
{
    CollectionManager& collection = Start();
    const int unowned = static_cast<int>(plants[0].variantsList.size()) - 1;
    collection.UnlockFirstSkins();
    // Empties the collection and refills it without the first plant's last skin, which leaves a
    // known skin for the manager to find.
    const auto everything = std::exchange(collection.playerCollection, {});
    for (const auto& [skin, plant] : everything)
        if (skin != plants[0].variantsList[unowned].GUID)
            collection.AddItemToPlayerCollection(skin, plant);
    collection.AddPlantToCollection(plants[0].GUID);

    for (int deal = 1; deal <= 3; ++deal)
        collection.NewPlantCards();
    // Three deals are not enough: even a card that may change its plant must not yet reach for the
    // missing skin.
    collection.GetRandomSkin(plants[1], true, 2);
    EXPECT_THAT(host->log.infos, testing::Not(Contains("Get Skin not from collection")));
    collection.NewPlantCards();
    // After the fourth deal the flag decides. With false the card keeps the plant it was asked
    // for; with true, the next call may leave plants[1] and return the missing skin of plants[0].
    EXPECT_EQ(collection.GetRandomSkin(plants[1], false, 2).objectSO, &plants[1]);
    const auto [skin, plant] = collection.GetRandomSkin(plants[1], true, 2);
    EXPECT_EQ(plant, &plants[0]);
    EXPECT_EQ(skin, unowned);

    EXPECT_THAT(host->log.infos, testing::Not(Contains("Achievement ALL_SKINS_14 (14)")));
    // Adding the one missing skin completes the set, so the achievement may appear in the log only
    // from here on.
    collection.AddItemToPlayerCollection(plant->variantsList[skin].GUID, plant->GUID);
    EXPECT_THAT(host->log.infos, Contains("Achievement ALL_SKINS_14 (14)"));
}

TEST_F(Collection, ASkinBoughtJustBeforeLeavingIsKept)
{
    const std::string skin = plants[4].variantsList.back().GUID;
    Start().NewSkinPurchased(skin, plants[4]);
    // Follows the purchase without a wait, so no later frame can be relied on to record the skin.
    // The manager is looked up again after loading, because the one from Start belongs to the room
    // that was left.
    AllServices::Single<Loader>()->LoadNextScene();
    host->WaitForRoom();
    EXPECT_EQ(CollectionManager::Instance->playerCollection.ValueOr(skin, ""), plants[4].GUID);
}

TEST_F(Collection, SeenPlantsAreKeptWithoutAnySkinAndLaterLevelsAddTheirOwn)
{
    // Returns the seen plants as they are saved once the room has opened. Each call begins with
    // the same fixture progress, so a plant added in one scene isn't carried into the next call.
    const auto seenIn = [&](const char* scene) {
        Start(scene);
        return host->Saved().userFirstPlantCollection;
    };
    const std::string& vegetables = Assets::PlantOf(PlantName::Vegetables).GUID;
    progress.userFirstPlantCollection = {"seen"};
    EXPECT_THAT(seenIn("Level_0_New"), ElementsAre("seen"));
    progress.userCollection["skin"] = "seen";
    EXPECT_THAT(seenIn("Level_4_New"), ElementsAre("seen", vegetables));
    // Starts from "seen" alone, so the earlier level's plant has to be added here too, along with
    // the level's own.
    EXPECT_THAT(seenIn("Level_5_New"), ElementsAre("seen", vegetables, Assets::PlantOf(PlantName::SEA).GUID));
    EXPECT_THAT(seenIn("Level_5_CreativeMode"), ElementsAre("seen"));
}

TEST_F(Collection, ATipNamesFriendsAndEnemies)
{
    // Basil is listed twice and must be named once. The second plant has neither friends nor a
    // friendly size, so its tip loses the whole first part, including the blank line.
    plants[0].friendPlant = {PlantName::Basil, PlantName::Cactus, PlantName::Basil};
    plants[0].enemyPlant = plants[1].enemyPlant = {PlantName::Bamboo};
    plants[1].friendPlant.clear();
    plants[0].friendSize = plants[1].friendSize = PlantSize::None;
    const CollectionManager& collection = Start();
    // Each name is kept on one line.
    const auto name = [&](PlantName kind) { return "<nobr>" + collection.GetPlantNameLocalize(kind) + "</nobr>"; };
    const std::string dislikes = "Dislikes: " + name(PlantName::Bamboo);
    EXPECT_EQ(collection.GetPlantTipLocalize(plants[0].objectName),
              "Loves: " + name(PlantName::Basil) + ", " + name(PlantName::Cactus) + "\n\n" + dislikes);
    EXPECT_EQ(collection.GetPlantTipLocalize(plants[1].objectName), dislikes);
}

TEST_F(Collection, ATipNamesTheSizeOfNeighbourThatCountsAsWell)
{
    // A Basil gets its friend's star by a Fern for the Fern's size alone, so its tip must name that size.
    const ObjectSO& basil = *std::ranges::find(plants, PlantName::Basil, &ObjectSO::objectName);
    const ObjectSO& fern = *std::ranges::find(plants, PlantName::Fern, &ObjectSO::objectName);
    // These two guards hold the catalogue to the case under test: Fern matches Basil by size and
    // isn't among its named friends.
    ASSERT_EQ(basil.friendSize, static_cast<PlantSize>(fern.size.x));
    ASSERT_THAT(basil.friendPlant, testing::Not(Contains(PlantName::Fern)));
    // Covers both ways of writing a size: alone it reads "small plants", after names it is joined
    // as "and all large plants".
    plants[1].friendPlant.clear();
    plants[1].friendSize = PlantSize::Small;
    plants[1].enemyPlant = {PlantName::Bamboo};
    plants[1].enemySize = PlantSize::Big;
    const CollectionManager& collection = Start();
    const auto name = [&](PlantName kind) { return "<nobr>" + collection.GetPlantNameLocalize(kind) + "</nobr>"; };
    EXPECT_THAT(collection.GetPlantTipLocalize(PlantName::Basil),
                testing::StartsWith("Loves: " + name(basil.friendPlant.front()) + ", "));
    EXPECT_THAT(
        collection.GetPlantTipLocalize(PlantName::Basil),
        testing::HasSubstr(name(basil.friendPlant.back()) + " and all <nobr>medium plants</nobr>\n\nDislikes: "));
    EXPECT_EQ(collection.GetPlantTipLocalize(plants[1].objectName),
              "Loves: <nobr>small plants</nobr>\n\nDislikes: " + name(PlantName::Bamboo) +
                  " and all <nobr>large plants</nobr>");

    LocalizationManager::SetLanguage("Japanese");
    // Runs after the language is set, so that the plants' texts are made in the new one. The
    // reference taken earlier is to the same manager and sees the change.
    CollectionManager::Instance->LocalizePlants();
    EXPECT_THAT(collection.GetPlantTipLocalize(PlantName::Basil),
                testing::HasSubstr("<nobr>中型の植物すべて</nobr>\n\n"));
}

TEST_F(Collection, FaultyListsAreReported)
{
    // Makes the unlock scores 0, 40, 30, which no longer rise. The next line gives two plants the
    // same skin GUID, and each fault has to be reported exactly once.
    room.level.objectsOnLevel[1].scoreToUnlock = 40;
    plants[3].variantsList[0].GUID = plants[2].variantsList[0].GUID;
    Start();
    EXPECT_THAT(host->log.warnings, ElementsAre("Wrong order in objectsOnLevelList object№2"));
    EXPECT_THAT(host->log.errors, ElementsAre("Found duplicate GUID, check ObjectSO"));
}

} // namespace

} // namespace game
