#pragma once

#include "game/creative/ItemsForCreativeModeSO.h"

#include <array>

namespace game {

struct Category {
    const char* name;
    const char* icon;
};

inline constexpr std::array kCategories{
    Category{"Seating", "sofa"}, Category{"Tables", "table"}, Category{"Storage", "shelf"}, Category{"Devices", "lamp"},
    Category{"Kitchen", "cup"},  Category{"Decor", "gift"},   Category{"Garden", "pot"},    Category{"Toys", "paw"}};

/// The twelve lists of content/catalogue, read once. Throws ContentError.
const Catalogue& TheCatalogue();

} // namespace game
