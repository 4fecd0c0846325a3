/*
 * Turns the lines of a recipe into a tree of parts with merged meshes and volumes. AddRecipe runs
 * the lines in order, AddEntry parses one and repeats it for its copies, and AddCopy sends each
 * copy on by its kind: to a group's children, a new part, a volume, a shape or another model's
 * recipe, which comes back to AddRecipe. A Target travels down with the matrix so far and the
 * draft that collects the results. One random generator runs through the whole build, so changing
 * the order or number of draws changes what follows.
 */
#include "engine/model/RecipeBuilder.h"

#include "engine/model/Models.h"
#include "engine/model/RecipeBook.h"
#include "engine/model/RecipeLine.h"
#include "engine/model/RecipeShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A recipe that includes itself has no end, so the depth is limited: the outermost recipe counts
// as 1, and the 17th level fails.
constexpr int kMaxDepth = 16;
constexpr float kSurfaceThickness = 0.1F;
/// How much darker a shape's foot is than its top, once it is kFullShadeHeight tall.
constexpr float kFootShade = 0.11F;
constexpr float kFullShadeHeight = 0.6F;
constexpr float kGlassAlpha = 0.3F;
/// The share of a round top's width that its square surface takes.
constexpr float kRoundSurface = 0.84F;
constexpr std::array kRoles{"body", "surface", "block"};

struct Copy {
    Mat4 matrix{1};
    std::optional<Int2> index; ///< None for a line that does not repeat, which goes on seeing its group's.
};

// Rows, grids and rings add their copies to one list, while a mirror doubles what is there: "mx
// mz" makes four of one. "row 3 2,0,0" arrives as 3,2,0,0 and puts copies at x = 0, 2 and 4.
std::vector<Copy> CopiesOf(const RecipeLine& line)
{
    std::vector<Copy> copies;
    const auto shift = [](Vec3 offset) { return Compose(offset, Quat()); };
    for (const Vec4& row : line.Each("row", 4))
        for (int i = 0; i < int(row[0]); ++i)
            copies.push_back({shift(Vec3(row[1], row[2], row[3]) * float(i)), Int2(i, 0)});
    for (const Vec4& grid : line.Each("grid", 4)) {
        const Int2 count(grid[0], grid[1]);
        for (int i = 0; i < count.x * count.y; ++i) {
            const Int2 index(i % count.x, i / count.x);
            // Centred on the origin: three columns 2 apart stand at -2, 0 and 2.
            const Vec2 offset = (Vec2(index) - Vec2(count - 1) / 2.0F) * Vec2(grid[2], grid[3]);
            copies.push_back({shift({offset.x, 0, offset.y}), index});
        }
    }
    // A count of 6.5 makes 6 copies, 60 degrees apart; rounding down in the angle too keeps the
    // ring even.
    for (const Vec4& ring : line.Each("ring", 1))
        for (int i = 0; i < int(ring.x); ++i)
            copies.push_back({Compose(Vec3(0), AngleAxis(360 * float(i) / std::floor(ring.x), kUp)), Int2(i, 0)});
    if (!line.Has("row") && !line.Has("grid") && !line.Has("ring"))
        copies.emplace_back();

    // The inner loop runs over a snapshot, as it adds to the list itself. The flip is multiplied
    // on the left, so it mirrors a copy's place as well as its shape.
    for (const auto& [option, flip] : {std::pair("mx", Vec3(-1, 1, 1)), std::pair("mz", Vec3(1, 1, -1))})
        if (line.Has(option))
            for (const Copy& copy : std::vector(copies))
                copies.push_back({Compose(Vec3(0), Quat(), flip) * copy.matrix, copy.index});
    return copies;
}

Mat4 PoseOf(const RecipeLine& line, const RecipeScope& scope)
{
    Vec3 position = line.Vector("at", Vec3(0));
    const Vec3 jitter = line.Vector("jitter", Vec3(0));
    // Braces draw for x, y and z in that order; in parentheses the order would be left open, and
    // the model could differ between compilers.
    position += jitter * Vec3{scope.Spread(), scope.Spread(), scope.Spread()};
    Vec3 angles = line.Vector("rot", Vec3(0));
    angles.y += line.Number("yaw", 0);
    const float pitch = (line.Has("lie") ? 90.0F : 0) - (line.Has("front") ? 90.0F : 0);
    const Vec3 scale = line.Vector("scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0)
        throw RecipeFault("a scale cannot be zero");
    return Compose(position, FromEuler(angles) * AngleAxis(pitch, kRight), scale);
}

// Scale drops out, and so does a mirroring in x, since the x axis is not looked at. Callers handle
// what is dropped: AddPart leaves it to the meshes, and AddVolume measures the scale itself.
Quat RotationOf(const Mat4& matrix)
{
    return LookRotation(matrix[2], matrix[1]);
}

void ShadeFoot(Mesh& mesh)
{
    const Bounds bounds = mesh.GetBounds();
    // The top keeps its colour. A shape 1.2 tall has a foot at 0.89 of it, one 0.3 tall at 1 -
    // 0.11 / 0.6 * 0.3 = 0.945, so low things are darkened less.
    const float perUnit = kFootShade / std::max(bounds.Size().y, kFullShadeHeight);
    for (Vertex& vertex : mesh.vertices)
        vertex.color = vertex.color.Shaded(1 - perUnit * (bounds.max.y - vertex.position.y));
}

void RejectExtraWords(const RecipeLine& line, std::size_t arguments)
{
    if (line.arguments.size() != arguments || !line.color.empty())
        throw RecipeFault('"' + line.kind + "\" takes no colour and " + std::to_string(arguments) + " plain words");
}

/// Runs a "with" line, taking from `overrides` the names that it declares.
void Declare(const RecipeLine& line, RecipeScope& scope, RecipeScope::Values& overrides)
{
    RejectExtraWords(line, 0);
    for (const auto& [name, text] : line.settings) {
        if (RecipeLine::IsOption(name))
            throw RecipeFault('"' + name + "\" is an option and cannot name a value");
        // Worked out even when an override replaces it, since its type decides what the override
        // may be. It sees the values set before it on the line, as in "with w=4 h=w/2".
        const RecipeScope::Value fallback = scope.ValueOf(text);
        // Taken out, so that what is left at the end of the recipe is a name that nothing
        // declared.
        const auto given = overrides.extract(name);
        if (given && given.mapped().index() != fallback.index())
            throw RecipeFault('"' + name + "\" was given a colour for a number, or a number for a colour");
        scope.Set(name, given ? given.mapped() : fallback);
    }
}

} // namespace

Model RecipeBuilder::Build(const Json& recipe)
{
    Draft root;
    RecipeBuilder().AddRecipe(recipe, {}, {&root});
    return root.Finish();
}

Model RecipeBuilder::Draft::Finish()
{
    for (const auto& [material, levels] : meshes) { // A copy has no spare capacity.
        const auto& [fine, coarse, far] = levels;
        auto coarseCopy = Models::CoarseCopy(fine, coarse);
        // Without rounded edges the two are the same, and are held once.
        auto farCopy = coarseCopy && far == coarse ? coarseCopy : Models::CoarseCopy(fine, far);
        model.pieces.push_back(
            {std::make_shared<const Mesh>(fine), material, std::move(coarseCopy), std::move(farCopy)});
    }
    return std::move(model);
}

void RecipeBuilder::AddRecipe(const Json& recipe, RecipeScope::Values overrides, Target target)
{
    if (++target.depth > kMaxDepth)
        recipe.Fail("the model includes itself");
    // A recipe that is one text is a variant of another model. Its overrides wait here for Include
    // to take them; if its line includes no model, they stay and are refused below.
    target.passedOn = recipe.IsString() ? &overrides : nullptr;
    // Starts from the palette alone: a model sees none of the values of whoever includes it, other
    // than the overrides that it declares.
    RecipeScope scope(RecipeBook::Get().palette, random);
    for (const Json& entry : recipe.IsString() ? std::vector{recipe} : recipe.Items())
        AddEntry(entry, scope, overrides, target);
    if (!overrides.empty())
        throw RecipeFault("the model has no value \"" + overrides.begin()->first + '"');
}

void RecipeBuilder::AddEntry(const Json& entry, RecipeScope& scope, RecipeScope::Values& overrides,
                             const Target& target)
{
    std::vector<Json> children = entry.IsArray() ? entry.Items() : std::vector{entry};
    if (children.empty())
        entry.Fail("expected a line");
    const auto text = children.front().As<std::string>();
    children.erase(children.begin());
    try {
        // The line refers to this copy, so SetCopy below changes what its expressions give. "with"
        // writes to the outer scope instead, for the lines after it.
        RecipeScope inner = scope;
        const RecipeLine line(text, inner);
        if (line.kind == "with") {
            Declare(line, scope, overrides);
            line.RejectUnreadOptions();
            return;
        }
        bool built = false;
        for (const Copy& copy : CopiesOf(line)) {
            if (copy.index)
                inner.SetCopy(copy.index->x, copy.index->y);
            // Asked after SetCopy, so it can pick copies: "row 4 1,0,0 if i%2" keeps those with i
            // = 1 and 3.
            if (line.Number("if", 1) <= 0)
                continue;
            Target placed = target;
            // Works from right to left: the line's own pose comes first, then the copy's place, so
            // `rot` turns each copy but not the direction of the row.
            placed.matrix = target.matrix * copy.matrix * PoseOf(line, inner);
            AddCopy(line, children, inner, placed);
            built = true;
        }
        // Options count as read once something asks for them. With no copy built, a shape has not
        // asked for its own, and good ones would be refused.
        if (built)
            line.RejectUnreadOptions();
    } catch (const RecipeFault& fault) {
        entry.Fail(std::string(fault.what()) + " in \"" + text + '"');
    }
}

void RecipeBuilder::AddCopy(const RecipeLine& line, const std::vector<Json>& children, const RecipeScope& scope,
                            Target target)
{
    const bool isModel = RecipeBook::Get().entries.contains(line.kind);
    if (!line.settings.empty() && !isModel)
        throw RecipeFault("there is no model \"" + line.kind + '"');
    if (!children.empty() && line.kind != "group" && line.kind != "part")
        throw RecipeFault("only a group or a part holds other lines");

    if (line.kind == "group") {
        RejectExtraWords(line, 0);
        AddChildren(children, scope, target);
    } else if (line.kind == "part" || line.kind == "mark") {
        AddPart(line, children, scope, target);
    } else if (std::ranges::find(kRoles, line.kind) != kRoles.end()) {
        RejectExtraWords(line, 1);
        const bool thin = line.kind == "surface";
        // A surface takes width and depth. Argument repeats the last number, so "4,2" becomes
        // 4,2,2 and z is the depth.
        const Vec3 size = line.Argument(0, thin ? 2 : 3, thin ? 2 : 3);
        // A body is round, as a pot is, only as a whole: by half its width, and as deep as it is wide.
        constexpr float kSame = 1e-4F;
        const bool round = line.Has("round");
        if (round && (line.kind != "body" || std::abs(size.x - size.z) > kSame ||
                      std::abs(2 * line.Number("round", 0) - size.x) > kSame))
            throw RecipeFault("only a body as deep as it is wide is round, by half its width");
        // A surface reaches down from its height through as much of the board under it as is seen, so that the
        // board's whole front edge is the surface's.
        const float below = thin ? line.Number("thick", kSurfaceThickness) : 0;
        AddVolume(line.kind, {{-size.x / 2, -below, -size.z / 2}, {size.x / 2, thin ? 0 : size.y, size.z / 2}}, target,
                  round);
    } else if (IsShapeKind(line.kind)) {
        AddShape(line, scope, target);
    } else if (isModel) {
        // A body survives only if each inclusion on the way down keeps it: by the word "body", or
        // because the line is a variant's base. `Has` stands first so that it marks the option as
        // read in either case.
        target.keepsBody = (line.Has("body") || target.passedOn != nullptr) && target.keepsBody;
        Include(line, scope, target);
    } else {
        throw RecipeFault("there is no shape or model \"" + line.kind + '"');
    }
}

// The scope is a copy, so a "with" in a group ends with the group; its children get no overrides.
void RecipeBuilder::AddChildren(const std::vector<Json>& children, RecipeScope scope, const Target& target)
{
    RecipeScope::Values none;
    for (const Json& child : children)
        AddEntry(child, scope, none, target);
}

void RecipeBuilder::AddPart(const RecipeLine& line, const std::vector<Json>& children, const RecipeScope& scope,
                            Target target)
{
    RejectExtraWords(line, 1);
    Draft part{{.name = line.arguments[0], .position = target.matrix[3], .rotation = RotationOf(target.matrix)}};
    // From here the target collects into the new part. The parent's draft takes the part once its
    // children are done.
    Draft& parent = *std::exchange(target.draft, &part);
    // Scale and mirroring go into the meshes, so that a part only ever moves and turns.
    target.matrix = glm::inverse(Compose(part.model.position, part.model.rotation)) * target.matrix;
    AddChildren(children, scope, target);
    parent.model.parts.push_back(part.Finish());
}

void RecipeBuilder::Include(const RecipeLine& line, const RecipeScope& scope, const Target& target)
{
    RejectExtraWords(line, 0);
    RecipeScope::Values overrides;
    if (target.passedOn != nullptr)
        overrides.swap(*target.passedOn);
    // Overrides passed on came first and win, as emplace keeps what is there: a variant "sofa w=8"
    // asked for with w=10 hands on 10.
    for (const auto& [name, text] : line.settings)
        overrides.emplace(name, scope.ValueOf(text));
    AddRecipe(RecipeBook::Get().entries.at(line.kind).recipe, std::move(overrides), target);
}

void RecipeBuilder::AddShape(const RecipeLine& line, const RecipeScope& scope, const Target& target)
{
    const Random before = random;
    const Mesh shape = MakeShape(line, scope);
    const Random after = random;
    std::array<Mesh, kDetails> placed;
    for (std::size_t level = 0; level < kDetails; ++level) {
        if (level == 0 || !HasCoarserForm(line)) {
            placed[level].Append(shape, target.matrix);
            continue;
        }
        // A coarser form draws the same numbers, so that its colours match.
        random = before;
        RecipeLine coarser = line;
        coarser.detail = Detail(level);
        placed[level].Append(MakeShape(coarser, scope), target.matrix);
    }
    // Later lines go on from where the fine form stopped, however many numbers a coarser form
    // drew.
    random = after;
    for (const std::string role : kRoles)
        if (line.Has(role)) {
            Bounds box = shape.GetBounds();
            if (role == "surface" && (line.kind == "cyl" || line.kind == "lathe"))
                box = Bounds::Around(box.Center(), box.Extents() * Vec3(kRoundSurface, 1, kRoundSurface));
            // A shape's own box gives a surface of its top alone, or down through as much of it as `thick` says, as
            // the slab under a room, whose side is aimed at as the floor's edge.
            if (role == "surface")
                box.min.y = box.max.y - line.Number("thick", kSurfaceThickness);
            AddVolume(role, box, target);
        }

    Material material{.twoSided = line.Has("both") || line.kind == "leaf" || line.kind == "cloth"};
    if (line.Has("glow"))
        material.emission = 1;
    else
        std::ranges::for_each(placed, ShadeFoot);
    if (line.Has("glass"))
        material.tint.a = kGlassAlpha;
    material.castsShadow = !line.Has("glow") && !line.Has("glass");

    auto& meshes = target.draft->meshes;
    auto found = std::ranges::find(meshes, material, &Merged::material);
    if (found == meshes.end())
        found = meshes.insert(found, {material});
    for (std::size_t level = 0; level < kDetails; ++level)
        found->levels[level].Append(placed[level]);
}

void RecipeBuilder::AddVolume(const std::string& role, Bounds box, const Target& target, bool round)
{
    if (role == "body" && !target.keepsBody)
        return;
    const Mat4& matrix = target.matrix;
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    target.draft->model.volumes.push_back(
        {role, TransformPoint(matrix, box.Center()), box.Size() * scale, RotationOf(matrix), round});
}

} // namespace engine
