/*
 * Turns one plant file into an ObjectSO. ReadPlant reads the plain fields, then each skin with its
 * own organs, and last takes the first skin's model, picture and price for the plant itself.
 * Growing and rendering wait inside the skin's template and sprites, so a faulty value is reported
 * here while the costly work comes later.
 */
#include "game/foundation/assets/PlantFiles.h"

#include "game/foundation/assets/PlantPictures.h"
#include "game/foundation/assets/growth/GrowPlant.h"
#include "game/foundation/assets/growth/OrganReader.h"

namespace game {
namespace {

using engine::Json;

// Serves Sunlight and Humidity alike, as both have members of these names.
template <typename Level>
Level ReadLevel(const Json& json)
{
    return json.AsOneOf<Level>({{"Low", Level::Low}, {"Middle", Level::Middle}, {"High", Level::High}});
}

PlantSize ReadSize(const Json& json)
{
    // Any int may be cast to the enum, so the range is checked afterwards: 1 and 5 fail, and so
    // does 0, which is None.
    const auto size = static_cast<PlantSize>(json.As<int>());
    if (size < PlantSize::Small || size > PlantSize::Big)
        json.Fail("must be 2, 3 or 4");
    return size;
}

void ReadNeighbours(const Json& json, int& points, std::vector<PlantName>& kinds, PlantSize& size)
{
    points = json["points"].As<int>();
    for (const Json& kind : json["kinds"].Items())
        kinds.push_back(ReadPlantName(kind));
    // Without the key the size stays as the caller set it, which is None for a new plant.
    if (const auto edge = json.Find("size"))
        size = ReadSize(*edge);
}

/// Unlike std::hash, the same on every machine, so a skin looks the same everywhere.
std::uint32_t SeedOf(const std::string& guid)
{
    std::uint32_t seed = 0;
    // The sum wraps at 32 bits, as unsigned numbers do. For the text ab it is 97 * 31 + 98 = 3105.
    // Another formula would give existing skins other seeds.
    for (const unsigned char letter : guid)
        seed = seed * 31 + letter;
    return seed;
}

/// Every skin is pictured in the same plain pot: a new plant takes a pot at random, and the skins differ only in the
/// plant.
Variant ReadSkin(const Json& json, engine::Int2 size, std::shared_ptr<const Organ> root)
{
    using enum PlantRareLevel;
    Variant skin{.GUID = json["guid"].As<std::string>(), .size = size};
    skin.price = json["price"].As<int>();
    skin.rareLevel =
        json["rarity"].AsOneOf<PlantRareLevel>({{"Common", Common}, {"Uncommon", Uncommon}, {"Rare", Rare}});
    skin.isStartingSkin = json.Get("starting", false);
    const std::uint32_t seed = SeedOf(skin.GUID);
    // The lambda shares ownership of the organs, so they outlive the reading, and a model made
    // again after ForgetUnused gets the same seed.
    skin.modelTemplate = ModelTemplate([root = std::move(root), seed] { return GrowPlant(*root, seed); });
    skin.variantSprite = PottedPicture(skin.modelTemplate, static_cast<PlantSize>(size.x));
    skin.variantSpriteBW = GreyPicture(skin.variantSprite);
    return skin;
}

} // namespace

PlantName ReadPlantName(const Json& name)
{
    const auto kind = ParsePlantName(name.As<std::string>());
    if (!kind)
        name.Fail("is not a kind of plant");
    return *kind;
}

ObjectSO ReadPlant(PlantName name, const Json& file, const OrganReader& organs)
{
    ObjectSO plant{.objectName = name};
    plant.objectNameLocalization = "Plant." + std::string(ToString(name));
    plant.plantTipLocalization = file.Get("tip", std::string());
    plant.ID = static_cast<int>(name);
    plant.GUID = file["guid"].As<std::string>();
    plant.size = engine::Int2(static_cast<int>(ReadSize(file["size"])));
    plant.score = file["score"].As<int>();
    plant.sunlight = ReadLevel<Sunlight>(file["sunlight"]);
    plant.humidity = ReadLevel<Humidity>(file["humidity"]);
    ReadNeighbours(file["friends"], plant.addPoints, plant.friendPlant, plant.friendSize);
    ReadNeighbours(file["enemies"], plant.deductPoints, plant.enemyPlant, plant.enemySize);
    for (const Json& skin : file["skins"].Items())
        plant.variantsList.push_back(ReadSkin(skin, plant.size, organs.Read(file["organs"], skin.Find("changes"))));
    if (plant.variantsList.empty())
        file["skins"].Fail("needs at least one skin");
    // Must come after the last read, or a key still to be read would be rejected.
    file.RejectUnreadKeys();

    // The reference holds because no skin is added after this.
    const Variant& usual = plant.variantsList.front();
    plant.modelTemplate = usual.modelTemplate;
    plant.sprite = plant.journalSprite = usual.variantSprite;
    plant.price = usual.price;
    return plant;
}

} // namespace game
