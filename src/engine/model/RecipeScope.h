#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A fault in one line of a recipe. The builder adds the file and the key.
struct RecipeFault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The named numbers and colours that a line of a recipe can see, and the arithmetic on them.
class RecipeScope {
public:
    using Value = std::variant<float, Color>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Both must outlive the scope and its copies.
    RecipeScope(const Values& palette, Random& random) : palette(&palette), random(&random) {}

    void Set(const std::string& name, Value value) { values[name] = value; }
    /// Which copy of a repeated line is being built: the numbers `i` and `j`.
    void SetCopy(int i, int j);

    /// "w/2,.1,max(d,1)" gives three numbers.
    std::vector<float> Numbers(std::string_view text) const;
    float Number(std::string_view text) const;
    bool IsColor(std::string_view text) const;
    /// A name or "#rrggbb", times a shade if one follows; "a|b" takes turns by copy and "a?b" draws one.
    Color ColorOf(std::string_view text) const;
    Value ValueOf(std::string_view text) const;
    /// A fresh draw from -1 to 1.
    float Spread() const { return random->Range(-1.0F, 1.0F); }

private:
    const Value* Find(std::string_view name) const;
    // Each takes what it has understood off the front of `text`.
    std::vector<float> List(std::string_view& text) const;
    float Sum(std::string_view& text) const;
    float Product(std::string_view& text) const;
    float Factor(std::string_view& text) const;

    const Values* palette;
    Random* random;
    Values values;
    int turn = 0;
};

} // namespace engine
