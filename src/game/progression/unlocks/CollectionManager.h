#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/PlantSize.h"
#include "game/foundation/save/OrderedMap.h"
#include "game/foundation/services/ISavedProgress.h"
#include "game/progression/unlocks/SkinDealer.h"

#include <map>

namespace game {

struct LevelSettingsSO;

/// The skins that the player owns and the plants they have seen, the draws for the cards, and the plants' texts.
/// Every change to the collection reaches the progress record at once, as the coins that paid for it do.
class CollectionManager final : public engine::Component, public ISavedProgress {
public:
    struct DealtSkin {
        int variantIndex; ///< Into the plant's variantsList; -1 only for a plant without skins.
        const ObjectSO* objectSO;
    };

    static inline Ref<CollectionManager> Instance;

    /// Every plant of the game, and the loaded level. Both outlive the component.
    CollectionManager(const std::vector<ObjectSO>& objectSOcollection, const LevelSettingsSO& level)
        : objectSOcollection(objectSOcollection), level(level)
    {
    }

    /// Each owned skin's GUID, to that of its plant. Change it through the functions below.
    OrderedMap<std::string, std::string> playerCollection;

    /// A purchase: before the skin is added, and after.
    Event<> OnNewPlantInCollection;
    Event<const ObjectSO&, const std::string&> OnBuySkin;
    /// A load has found owned skins.
    Event<> OnLoadCollection;

    /// The level's first unlocked plant that has not been on a card yet, or else any that has.
    const ObjectSO& GetRandomPlant() const;
    /// With `randomPlant` the skin may be another plant's; without, it is always `objectSo`'s own.
    DealtSkin GetRandomSkin(const ObjectSO& objectSo, bool randomPlant, int cardNumber);
    /// A random deal begins.
    void NewPlantCards();
    /// A card shows this skin. Returns whether it is new to the player.
    bool PlantCardOpen(const std::string& GUID);
    /// After each confirmed choice and before each new deal that was paid for.
    void CalculateNewChances() { dealer.CalculateNewChances(); }

    /// The plant has been on a card.
    void AddPlantToCollection(const std::string& GUID);
    /// The skin came with a chosen card.
    void AddItemToPlayerCollection(const std::string& variantGUID, const std::string& objectGuid);
    void NewSkinPurchased(const std::string& GUID, const ObjectSO& objectSO);
    /// Gives the player every skin there is.
    void UnlockFirstSkins();

    const OrderedMap<std::string, std::string>& GetCollectedPlantsList() const { return playerCollection; }
    /// The plant with this GUID or a skin that has it; null for none.
    const ObjectSO* GetPlantSOByGUID(const std::string& guid) const;
    /// The skin's price, or the plant's own when it has no such skin.
    int GetPrice(const ObjectSO& objectSO, const std::string& GUID) const;
    /// The level's goal.
    int GetScoreMax() const;
    /// The room's total has reached the goal.
    bool IsAllPlantsSpawned() const;

    /// Empty for a plant that the catalogue lacks. The tip names the neighbours that it loves and hates.
    std::string GetPlantNameLocalize(PlantName plantNameKey) const;
    std::string GetPlantTipLocalize(PlantName plantNameKey) const;
    /// Rebuilds those texts in the current language.
    void LocalizePlants();

    void LoadProgress(const PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    bool HasAppeared(const ObjectSO& plant) const;
    /// The first unowned skin of `only`, or if that is null of any plant that has appeared.
    std::optional<DealtSkin> GetNewSkin(const ObjectSO* only) const;
    /// "Loves: Fern, Pothos and all small plants", or nothing when neither kinds nor a size count.
    std::string NeighbourLine(const std::string& verb, const std::vector<PlantName>& kinds, PlantSize size) const;
    void CollectionChanged();

    const std::vector<ObjectSO>& objectSOcollection;
    const LevelSettingsSO& level;
    std::vector<std::string> firstPlantsCollection;
    std::map<PlantName, std::string> localizationPlantName;
    std::map<PlantName, std::string> localizationPlantTip;
    SkinDealer dealer;
    /// Random deals in a row that showed nothing new.
    int notNewSkinsCount = 0;
    /// A random deal has begun, and nothing new has been shown since.
    bool newPlantCards = false;
};

} // namespace game
