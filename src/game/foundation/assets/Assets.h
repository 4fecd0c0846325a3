#pragma once

#include "game/foundation/assets/CharacterSO.h"
#include "game/foundation/assets/LevelSettingsSO.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/assets/PotsSO.h"

#include <string_view>

/// The game's data assets. Each is read from the content folder when first asked for (which throws ContentError for
/// a faulty file) and then stays, unchanged and at the same address, as long as the program runs.
namespace game::Assets {

/// Every kind of plant, in the order of PlantName.
const std::vector<ObjectSO>& Plants();
const ObjectSO& PlantOf(PlantName name);
/// The plant that has this GUID or a skin with it; null when there is none.
const ObjectSO* FindPlant(std::string_view guid);

/// By level number: 0 to 10 are the story, 11 is the add-on chapter.
const std::vector<LevelSettingsSO>& Levels();

const PotsSO& Pots();

/// By its name in story/characters.json; null when there is none.
const CharacterSO* FindCharacter(std::string_view name);

} // namespace game::Assets
