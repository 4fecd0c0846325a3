/*
 * Numbers the kinds of plants from 0 and converts them to and from text; the numbers also give the
 * order of the list of plants.
 */
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class PlantName {
    Aglaonema,
    Bamboo,
    Basil,
    Cactus,
    Coleus,
    Desert_Rose,
    Ficus,
    Maranta,
    Monstera,
    Yucca,
    Palm,
    Pothos,
    Philodendron,
    Pilea,
    Pachira,
    Snake_plant,
    Strelitzia,
    Succulent,
    Zamioculcas,
    Alocasia,
    African_Violet,
    Begonia,
    Lily,
    SpiderPlant,
    Orchid,
    Poinsettia,
    Vegetables,
    SEA,
    Fern,
    Rose,
};

// Kept by hand: one more than the value of the last member, Rose, which is 29.
inline constexpr int kPlantNameCount = 30;

/// The member's name, as content files write it.
std::string_view ToString(PlantName name);
std::optional<PlantName> ParsePlantName(std::string_view text);

} // namespace game
