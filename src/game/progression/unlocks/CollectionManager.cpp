/*
 * Keeps which plants have appeared and which skins the player owns, and draws on both to choose
 * the plants and skins of a deal. GetRandomPlant and GetRandomSkin pick the cards, while
 * NewPlantCards and PlantCardOpen keep the tally of dull deals that steers them. Changes to either
 * collection go through CollectionChanged into the current progress record, and LoadProgress
 * brings them back. The names and tips of the plants are built once by LocalizePlants and then
 * served from maps.
 */
#include "game/progression/unlocks/CollectionManager.h"

#include "engine/core/Dice.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/foundation/assets/LevelSettingsSO.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/StoreIntergration.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/room/plants/TotalScoreCalculator.h"

#include <set>
#include <utility>

namespace game {
namespace {

// AddItemToPlayerCollection tests for exactly this size, so adding or removing skins in the game's
// content means changing it too.
constexpr std::size_t kAllSkinsCount = 122;
constexpr int kMaxAttempts = 1000;
/// After so many dull deals in a row, the card in this place is a skin that the player does not own.
constexpr int kDullDealsForPity = 3;
constexpr int kPityCard = 2;

/// Plants that count as seen from a story level on, and so join its random deals.
struct FixedPlant {
    int fromLevel;
    const char* GUID;
};
constexpr FixedPlant kVegetables{1, "d191aedf-18a2-42e0-97d2-074c8425be49"};
constexpr FixedPlant kSea{5, "9690da3e-f405-4366-92c4-62c077cb4a72"};

/// A plant without skins stands for its own one.
std::vector<std::string> SkinGUIDs(const ObjectSO& plant)
{
    if (plant.variantsList.empty())
        return {plant.GUID};
    std::vector<std::string> guids;
    for (const Variant& skin : plant.variantsList)
        guids.push_back(skin.GUID);
    return guids;
}

// A plant without a text gives an empty string, and looking it up adds no entry.
std::string TextOf(const std::map<PlantName, std::string>& texts, PlantName name)
{
    const auto text = texts.find(name);
    return text == texts.end() ? "" : text->second;
}

} // namespace

// A plant of this level that the total has unlocked but that has not yet appeared comes first, in
// the order of the level's list. Otherwise the pick is random among those that have appeared, and
// with none of those it is the level's first offer. The list must not be empty then, or `at`
// throws.
const ObjectSO& CollectionManager::GetRandomPlant() const
{
    for (const auto& offer : level.objectsOnLevel)
        if (!HasAppeared(*offer.objectSO) && offer.scoreToUnlock <= TotalScoreCalculator::Instance->totalScore)
            return *offer.objectSO;
    std::vector<const ObjectSO*> appeared;
    for (const ObjectSO& plant : objectSOcollection)
        if (HasAppeared(plant))
            appeared.push_back(&plant);
    return appeared.empty() ? *level.objectsOnLevel.at(0).objectSO : *engine::Dice::Get().Pick(appeared);
}

// Draws until the dealer gives a skin that was not dealt recently. With randomPlant each retry may
// change the plant as well, so the plant returned can differ from the one passed in; without it,
// only the skin is drawn again. An index of -1 means that the plant has no skins.
CollectionManager::DealtSkin CollectionManager::GetRandomSkin(const ObjectSO& objectSo, bool randomPlant,
                                                              int cardNumber)
{
    if (cardNumber == kPityCard && notNewSkinsCount >= kDullDealsForPity && newPlantCards) {
        engine::Log::Info("Get Skin not from collection");
        // If there is nothing left to own among the plants allowed, the ordinary draw below goes
        // ahead.
        if (const auto unowned = GetNewSkin(randomPlant ? nullptr : &objectSo))
            return *unowned;
    }

    const ObjectSO* plant = &objectSo;
    std::optional<int> skin = dealer.GetSkinByCardNumber(*plant, cardNumber);
    for (int attempts = 1; !skin || dealer.IsRecent(plant->variantsList[*skin].GUID); ++attempts) {
        // Stops after a thousand draws, the first included, because a plant with few skins may
        // have had all of them dealt recently. The last draw is then used, recent or not.
        if (attempts == kMaxAttempts) {
            engine::Log::Warning("Max attempts reached. Returning the last selected plant.");
            break;
        }
        if (randomPlant)
            plant = &GetRandomPlant();
        skin = dealer.GetSkinByCardNumber(*plant, cardNumber);
    }
    if (plant->variantsList.empty())
        return {-1, plant};
    // The loop can also give up without any skin, so one is picked at random here before it is
    // used as an index.
    if (!skin)
        skin = engine::Dice::Get().Range(0, static_cast<int>(plant->variantsList.size()));
    dealer.Remember(plant->variantsList[*skin].GUID);
    return {*skin, plant};
}

void CollectionManager::NewPlantCards()
{
    // A flag still set means that nothing new was opened since the previous deal, which makes that
    // deal a dull one. The first call counts nothing, so it takes four in a row to bring the tally
    // to 3.
    if (std::exchange(newPlantCards, true))
        ++notNewSkinsCount;
}

// Tells whether the opened skin is new to the player, and if so ends the run of dull deals. Call
// it before the skin is added to the collection, or it will always look owned.
bool CollectionManager::PlantCardOpen(const std::string& GUID)
{
    if (playerCollection.Contains(GUID))
        return false;
    notNewSkinsCount = 0;
    newPlantCards = false;
    return true;
}

void CollectionManager::AddPlantToCollection(const std::string& GUID)
{
    if (std::ranges::count(firstPlantsCollection, GUID) == 0)
        firstPlantsCollection.push_back(GUID);
    // The record is refreshed even when the plant was already listed.
    CollectionChanged();
}

void CollectionManager::AddItemToPlayerCollection(const std::string& variantGUID, const std::string& objectGuid)
{
    playerCollection.TryAdd(variantGUID, objectGuid);
    CollectionChanged();
    if (playerCollection.size() == kAllSkinsCount)
        StoreIntergration::Instance->UnlockAchievement("ALL_SKINS_14", 14);
}

void CollectionManager::NewSkinPurchased(const std::string& GUID, const ObjectSO& objectSO)
{
    if (playerCollection.Contains(GUID))
        return;
    // Raised while the skin is still missing from the collection; OnBuySkin below follows once it
    // is held and recorded. Listeners that look into the collection depend on this difference.
    OnNewPlantInCollection.Raise();
    playerCollection.TryAdd(GUID, objectSO.GUID);
    CollectionChanged();
    OnBuySkin.Raise(objectSO, GUID);
}

// Adds every skin of every plant, not just first ones. The list of plants that have appeared stays
// as it was.
void CollectionManager::UnlockFirstSkins()
{
    for (const ObjectSO& plant : objectSOcollection)
        for (const std::string& skin : SkinGUIDs(plant))
            playerCollection.TryAdd(skin, plant.GUID);
    CollectionChanged();
}

// Takes the GUID of a plant or of one of its skins, and gives null for one it does not know.
const ObjectSO* CollectionManager::GetPlantSOByGUID(const std::string& guid) const
{
    for (const ObjectSO& plant : objectSOcollection)
        if (plant.GUID == guid || std::ranges::count(plant.variantsList, guid, &Variant::GUID) > 0)
            return &plant;
    return nullptr;
}

int CollectionManager::GetPrice(const ObjectSO& objectSO, const std::string& GUID) const
{
    const auto skin = std::ranges::find(objectSO.variantsList, GUID, &Variant::GUID);
    // A GUID that is not among the skins, such as the plant's own, costs the plant's price.
    return skin == objectSO.variantsList.end() ? objectSO.price : skin->price;
}

int CollectionManager::GetScoreMax() const
{
    return level.scoreMax;
}

// Goes by the score alone: no plants are counted, and reaching the level's goal is enough.
bool CollectionManager::IsAllPlantsSpawned() const
{
    return TotalScoreCalculator::Instance->totalScore >= level.scoreMax;
}

std::string CollectionManager::GetPlantNameLocalize(PlantName plantNameKey) const
{
    return TextOf(localizationPlantName, plantNameKey);
}

std::string CollectionManager::GetPlantTipLocalize(PlantName plantNameKey) const
{
    return TextOf(localizationPlantTip, plantNameKey);
}

void CollectionManager::LocalizePlants()
{
    const std::string loves = LocalizationManager::Localize("Journal.Loves");
    const std::string hates = LocalizationManager::Localize("Journal.Hates");
    // All names come first, because the tips quote the names of other plants, which may stand
    // later in the list. The texts are stored, so a change of language needs this run again.
    for (const ObjectSO& plant : objectSOcollection)
        localizationPlantName[plant.objectName] = LocalizationManager::Localize(plant.objectNameLocalization);
    for (const ObjectSO& plant : objectSOcollection) {
        const std::string friends = NeighbourLine(loves, plant.friendPlant, plant.friendSize);
        localizationPlantTip[plant.objectName] =
            friends + (friends.empty() ? "" : "\n\n") + NeighbourLine(hates, plant.enemyPlant, plant.enemySize);
    }
}

void CollectionManager::LoadProgress(const PlayerProgress& progress)
{
    // Both lists must be in place before any plant is added below, since adding one writes both
    // back to the current record.
    playerCollection = progress.userCollection;
    firstPlantsCollection = progress.userFirstPlantCollection;
    // With no skins owned, the fixed plants are not added and OnLoadCollection is not raised.
    if (playerCollection.empty())
        return;
    const std::string& scene = engine::Scene::Get().Name();
    // In story level 3, for example, the first of these joins and the second, due from level 5,
    // does not.
    for (const FixedPlant& plant : {kVegetables, kSea})
        if (Levels::IsStory(scene) && Levels::NumberOf(scene) >= plant.fromLevel)
            AddPlantToCollection(plant.GUID);
    OnLoadCollection.Raise();
}

void CollectionManager::UpdateProgress(PlayerProgress& progress)
{
    progress.userCollection = playerCollection;
    progress.userFirstPlantCollection = firstPlantsCollection;
}

void CollectionManager::OnStart()
{
    std::set<std::string> seen;
    bool duplicate = false;
    // The insertion stands first in the condition so that it still runs for the remaining skins
    // after a duplicate is found. A shared GUID would make GetPlantSOByGUID answer with whichever
    // plant comes first.
    for (const ObjectSO& plant : objectSOcollection)
        for (const std::string& skin : SkinGUIDs(plant))
            duplicate = !seen.insert(skin).second || duplicate;
    if (duplicate)
        engine::Log::Error("Found duplicate GUID, check ObjectSO");
    LocalizePlants();
}

bool CollectionManager::HasAppeared(const ObjectSO& plant) const
{
    return std::ranges::count(firstPlantsCollection, plant.GUID) > 0;
}

// Gives the first unowned skin in catalogue order, not a random one. `only` is matched by address,
// so it must point to the catalogue's own object; null admits any plant that has appeared.
std::optional<CollectionManager::DealtSkin> CollectionManager::GetNewSkin(const ObjectSO* only) const
{
    for (const ObjectSO& plant : objectSOcollection)
        if (only ? &plant == only : HasAppeared(plant))
            for (int index = 0; index < std::ssize(plant.variantsList); ++index)
                if (!playerCollection.Contains(plant.variantsList[index].GUID))
                    return DealtSkin{index, &plant};
    return std::nullopt;
}

// Builds one line of a tip, such as the verb followed by "A, B", or an empty string when there are
// neither names nor a size. LocalizePlants relies on the empty string to leave out the gap between
// the two lines.
std::string CollectionManager::NeighbourLine(const std::string& verb, const std::vector<PlantName>& kinds,
                                             PlantSize size) const
{
    // Lines break between the names, never inside one, whatever the script allows.
    const auto name = [this](PlantName kind) { return "<nobr>" + GetPlantNameLocalize(kind) + "</nobr>"; };
    std::string names = kinds.empty() ? "" : name(kinds.front());
    // The first name is already written, so it is skipped here, along with any repeat of it.
    for (const PlantName kind : kinds)
        if (kind != kinds.front())
            names += ", " + name(kind);
    // A neighbour of the size counts as much as one named, so the player is told of it too.
    if (size != PlantSize::None) {
        const std::string sizeKey = size == PlantSize::Small ? "Small" : size == PlantSize::Middle ? "Medium" : "Large";
        names = names.empty() ? LocalizationManager::Localize("Journal.AllPlants." + sizeKey)
                              : LocalizationManager::Localize("Journal.AndAllPlants." + sizeKey, {names});
    }
    return names.empty() ? "" : verb + " " + names;
}

// Copies both collections into the current progress record, so that a later save includes them.
void CollectionManager::CollectionChanged()
{
    UpdateProgress(CurrentProgress());
}

} // namespace game
