#pragma once

#include "engine/core/Json.h"
#include "engine/model/RecipeScope.h"

namespace engine {

/// Every recipe and palette colour in content/models, read once.
struct RecipeBook {
    struct Entry {
        Json recipe;
        std::string family; ///< The name of its file.
    };

    static const RecipeBook& Get();

    RecipeScope::Values palette;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> names; ///< In the order written.
};

} // namespace engine
