/*
 * Reads the model files into one book on first use: colours from the file "palette", recipes from
 * the others, under names that no shape and no other recipe has.
 */
#include "engine/model/RecipeBook.h"

#include "engine/core/Content.h"
#include "engine/model/RecipeShapes.h"

#include <filesystem>

namespace engine {
namespace {

RecipeBook Read()
{
    RecipeBook book;
    for (const std::string& file : Content::List("models", ".json")) {
        const std::string family = std::filesystem::path(file).stem();
        for (const auto& [name, value] : Json::Load(file).Members()) {
            if (family == "palette")
                book.palette[name] = value.As<Color>();
            else if (!IsShapeKind(name) && book.entries.emplace(name, RecipeBook::Entry{value, family}).second)
                book.names.push_back(name);
            else
                value.Fail("a shape or another model already has this name");
        }
    }
    return book;
}

} // namespace

const RecipeBook& RecipeBook::Get()
{
    // If reading throws, the next call tries again.
    static const RecipeBook book = Read();
    return book;
}

} // namespace engine
