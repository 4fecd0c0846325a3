#pragma once

#include "engine/model/Model.h"
#include "engine/model/RecipeScope.h"
#include "engine/render/Detail.h"

#include <array>

namespace engine {

class Json;
class RecipeLine;

/// Runs a recipe's lines and gathers their shapes into one model. The same recipe always gives the same model.
class RecipeBuilder {
public:
    /// `recipe` is a list of lines, or one line. Throws ContentError.
    static Model Build(const Json& recipe);

private:
    /// The shapes of one material, at each level of detail: round ones get fewer sides.
    struct Merged {
        Material material;
        std::array<Mesh, kDetails> levels;
    };
    /// A part whose meshes are still growing.
    struct Draft {
        Model model;
        std::vector<Merged> meshes;

        Model Finish();
    };
    /// Where a line's shapes go.
    struct Target {
        Draft* draft;
        Mat4 matrix{1};
        bool keepsBody = true;                   ///< An included model does not bring its body.
        RecipeScope::Values* passedOn = nullptr; ///< In a variant: its own overrides, which its base receives.
        int depth = 0;
    };

    void AddRecipe(const Json& recipe, RecipeScope::Values overrides, Target target);
    void AddEntry(const Json& entry, RecipeScope& scope, RecipeScope::Values& overrides, const Target& target);
    void AddCopy(const RecipeLine& line, const std::vector<Json>& children, const RecipeScope& scope, Target target);
    void AddChildren(const std::vector<Json>& children, RecipeScope scope, const Target& target);
    void AddPart(const RecipeLine& line, const std::vector<Json>& children, const RecipeScope& scope, Target target);
    void Include(const RecipeLine& line, const RecipeScope& scope, const Target& target);
    void AddShape(const RecipeLine& line, const RecipeScope& scope, const Target& target);
    static void AddVolume(const std::string& role, Bounds box, const Target& target, bool round = false);

    Random random{1};
};

} // namespace engine
