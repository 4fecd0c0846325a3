#pragma once

#include "engine/core/Math.h"
#include "engine/model/RecipeScope.h"
#include "engine/render/Detail.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One line of a recipe, sorted into its words: "box 4,.2,3 oak at 0,2.3,0 surface". Faults throw RecipeFault.
class RecipeLine {
public:
    /// The scope tells colours from numbers and works out the values; it must outlive the line.
    RecipeLine(const std::string& text, const RecipeScope& scope);

    std::string kind;
    std::vector<std::string> arguments;
    std::string color;                                         ///< Empty when the line names none.
    std::vector<std::pair<std::string, std::string>> settings; ///< The "name=value" words.
    /// In a coarser copy of the line, round shapes get about half the sides that they would have. The far copy is seen
    /// only small, and keeps the rest of its look; the coarse one is seen only in drafts, and its boxes lose their
    /// rounded edges.
    Detail detail = Detail::Fine;

    static bool IsOption(std::string_view word);
    bool Has(std::string_view option) const;
    float Number(std::string_view option, float fallback) const;
    /// Three numbers, or one that stands for all three.
    Vec3 Vector(std::string_view option, Vec3 fallback) const;
    /// The values of every use of an option, `count` numbers to a use.
    std::vector<Vec4> Each(std::string_view option, std::size_t count) const;
    /// An argument of `least` to `most` numbers; the last one given fills the rest.
    Vec4 Argument(std::size_t index, std::size_t least, std::size_t most) const;
    /// The arguments from `first` on, as at least `least` points of `dimensions` numbers.
    std::vector<Vec3> Points(std::size_t first, std::size_t dimensions, std::size_t least) const;
    /// Throws for an option that nothing has asked for, as it means nothing to this kind of line.
    void RejectUnreadOptions() const;

private:
    struct Option {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    const Option* Find(std::string_view option) const;
    Vec4 Evaluate(const std::string& text, std::size_t least, std::size_t most) const;

    const RecipeScope& scope;
    std::vector<Option> options;
};

} // namespace engine
