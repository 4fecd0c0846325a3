/*
 * Converts between a plant's enum value and its text through one table, in which a name's position
 * is the value.
 */
#include "game/foundation/assets/PlantName.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// In the order of the enum: Bamboo is 1 in both. A name too many does not compile, but one too few
// leaves an empty text at the end.
constexpr std::array<std::string_view, kPlantNameCount> kNames{
    "Aglaonema",  "Bamboo",     "Basil",       "Cactus",   "Coleus",         "Desert_Rose", "Ficus",   "Maranta",
    "Monstera",   "Yucca",      "Palm",        "Pothos",   "Philodendron",   "Pilea",       "Pachira", "Snake_plant",
    "Strelitzia", "Succulent",  "Zamioculcas", "Alocasia", "African_Violet", "Begonia",     "Lily",    "SpiderPlant",
    "Orchid",     "Poinsettia", "Vegetables",  "SEA",      "Fern",           "Rose"};

} // namespace

std::string_view ToString(PlantName name)
{
    // Throws std::out_of_range for a value outside the table.
    return kNames.at(static_cast<std::size_t>(name));
}

std::optional<PlantName> ParsePlantName(std::string_view text)
{
    const auto found = std::ranges::find(kNames, text);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<PlantName>(found - kNames.begin()));
}

} // namespace game
