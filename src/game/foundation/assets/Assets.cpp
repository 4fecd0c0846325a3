/*
 * Reads plants, levels, pots and characters from JSON and serves them as constant data. Each list
 * is kept in a function-local static, so its files are read on the first call and the references
 * and pointers handed out stay good until the program ends. Levels point into the plant list, so
 * reading them loads the plants as well.
 */
#include "game/foundation/assets/Assets.h"

#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "game/foundation/assets/PlantFiles.h"
#include "game/foundation/assets/growth/OrganReader.h"

#include <algorithm>
#include <map>

namespace game::Assets {
namespace {

using engine::Json;
using Characters = std::map<std::string, CharacterSO, std::less<>>;

std::vector<ObjectSO> ReadPlants()
{
    const OrganReader organs(Json::Load("plants/leaves.json"));
    std::vector<ObjectSO> plants;
    for (int i = 0; i < kPlantNameCount; ++i) {
        // Reading in the order of the enum makes a plant's index equal to its PlantName value,
        // which PlantOf relies on.
        const auto name = static_cast<PlantName>(i);
        plants.push_back(ReadPlant(name, Json::Load("plants/kinds/" + std::string(ToString(name)) + ".json"), organs));
    }
    return plants;
}

std::vector<LevelSettingsSO> ReadLevels()
{
    const Json file = Json::Load("plants/levels.json");
    std::vector<LevelSettingsSO> levels;
    for (const Json& json : file.Items()) {
        LevelSettingsSO& level = levels.emplace_back();
        level.scoreMax = json["goal"].As<int>();
        // Offers are flattened: one at 30 points with two plants becomes two entries, each with a
        // scoreToUnlock of 30.
        for (const Json& offer : json["offers"].Items())
            for (const Json& kind : offer["plants"].Items())
                level.objectsOnLevel.push_back(
                    {.objectSO = &PlantOf(ReadPlantName(kind)), .scoreToUnlock = offer["at"].As<int>()});
        if (level.objectsOnLevel.empty())
            json.Fail("offers no plants");
    }
    // Has to follow the reading, since a key counts as unread until something above has asked for
    // it.
    file.RejectUnreadKeys();
    return levels;
}

std::vector<ModelTemplate> ReadPotList(const Json& names)
{
    std::vector<ModelTemplate> pots;
    for (const Json& name : names.Items()) {
        // The name is captured by copy, so the function does not depend on the loop's reference.
        // The check for an anchor runs when the function is called, and a failure is reported
        // against that pot's own name.
        pots.emplace_back([name] {
            const engine::Model& pot = engine::Models::Get(name);
            if (!engine::Models::FindPart(pot, "anchor"))
                name.Fail("has no part \"anchor\"");
            return pot;
        });
    }
    if (pots.empty())
        names.Fail("holds no pots");
    return pots;
}

PotsSO ReadPots()
{
    const Json file = Json::Load("plants/pots.json");
    // The braces fill PotsSO by position, so the order here must follow the order of its members.
    PotsSO pots{ReadPotList(file["pots2x2"]), ReadPotList(file["pots3x3"]), ReadPotList(file["pots4x4"]),
                ReadPotList(file["potsOnwall2x2"])};
    file.RejectUnreadKeys();
    return pots;
}

Characters ReadCharacters()
{
    const Json file = Json::Load("story/characters.json");
    Characters characters;
    for (const auto& [name, json] : file.Members()) {
        CharacterSO& character = characters[name];
        character.characterName = name;
        character.localizationKey = json["name"].As<std::string>();
        // The picture's path comes from the character's key and the mood: key "cat" with mood
        // "sad" gives art/story/cat_sad.svg.
        for (const Json& mood : json["moods"].Items())
            character.emotions.push_back({ReadEmotionType(mood), engine::Sprite::Art("art/story/" + name + "_" +
                                                                                     mood.As<std::string>() + ".svg")});
    }
    file.RejectUnreadKeys();
    return characters;
}

} // namespace

const std::vector<ObjectSO>& Plants()
{
    static const auto kPlants = ReadPlants();
    return kPlants;
}

const ObjectSO& PlantOf(PlantName name)
{
    // A value outside the list makes at() throw instead of reading past the end.
    return Plants().at(static_cast<std::size_t>(name));
}

const ObjectSO* FindPlant(std::string_view guid)
{
    // Accepts the GUID of a plant or of one of its variants, and returns the plant in both cases,
    // so a caller who needs the variant must look it up again.
    for (const ObjectSO& plant : Plants())
        if (plant.GUID == guid || std::ranges::count(plant.variantsList, guid, &Variant::GUID) > 0)
            return &plant;
    return nullptr;
}

const std::vector<LevelSettingsSO>& Levels()
{
    static const auto kLevels = ReadLevels();
    return kLevels;
}

const PotsSO& Pots()
{
    static const auto kPots = ReadPots();
    return kPots;
}

const CharacterSO* FindCharacter(std::string_view name)
{
    static const auto kCharacters = ReadCharacters();
    // The map's std::less<> comparator lets a string_view be looked up without first making a
    // string of it.
    const auto found = kCharacters.find(name);
    return found == kCharacters.end() ? nullptr : &found->second;
}

} // namespace game::Assets
