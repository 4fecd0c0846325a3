/*
 * Answers a reference such as "table w=6" with a built model, building it on first use and handing
 * out the kept one afterwards. The whole text is the key, so the same overrides in another order
 * make a second entry. ForgetUnused drops the entries whose fine meshes have no other holder, and
 * one mutex guards the cache in both. The rest looks names up in the recipe book or walks a
 * model's tree of parts.
 */
#include "engine/model/Models.h"

#include "engine/model/RecipeBook.h"
#include "engine/model/RecipeBuilder.h"

#include <algorithm>
#include <mutex>

namespace engine::Models {
namespace {

/// Even a sheet of paper can be clicked.
constexpr float kThinnestBody = 0.05F;
/// A coarse copy that saves less than this share of the triangles is not worth its memory.
constexpr float kLeastSaving = 0.1F;

Model BuildWithBody(const Json& reference)
{
    const auto text = reference.As<std::string>();
    Model model = Build(reference, text.substr(0, text.find(' ')));
    const auto bodies = std::ranges::count(model.volumes, "body", &ModelVolume::role);
    if (bodies > 1)
        reference.Fail("\"" + model.name + "\" has more than one body");
    // A model of marks alone has empty bounds and gets no body. A flat sheet of 2 by 0 by 3 gets
    // one of 2 by 0.05 by 3.
    if (const Bounds bounds = BoundsOf(model); bodies == 0 && !bounds.IsEmpty())
        model.volumes.push_back({"body", bounds.Center(), glm::max(bounds.Size(), kThinnestBody)});
    return model;
}

struct Library {
    std::mutex mutex;
    std::map<std::string, Model> cache;
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

} // namespace

const Model& Get(const std::string& reference)
{
    return Get(Json::Parse('"' + reference + '"', "models"));
}

const Model& Get(const Json& reference)
{
    auto& [mutex, cache] = TheLibrary();
    const auto text = reference.As<std::string>();
    // Held while building too, so that two threads cannot build the same model twice. The mutex is
    // not recursive: nothing that a build runs may call Get.
    const std::scoped_lock lock(mutex);
    const auto found = cache.find(text);
    // A map's entries stay where they are as it grows, so references handed out earlier still
    // hold. A build that throws leaves no entry.
    return found != cache.end() ? found->second : cache.emplace(text, BuildWithBody(reference)).first->second;
}

Model Build(const Json& lines, std::string name)
{
    Model model = RecipeBuilder::Build(lines);
    model.name = std::move(name);
    return model;
}

bool IsInUse(const Model& model)
{
    // The model itself holds one. `coarse` and `far` may share a mesh between them, so their
    // counts would mislead.
    return std::ranges::any_of(model.pieces, [](const ModelPiece& piece) { return piece.mesh.use_count() > 1; }) ||
           std::ranges::any_of(model.parts, IsInUse);
}

void ForgetUnused()
{
    auto& [mutex, cache] = TheLibrary();
    const std::scoped_lock lock(mutex);
    std::erase_if(cache, [](const auto& entry) { return !IsInUse(entry.second); });
}

bool Exists(std::string_view name)
{
    return RecipeBook::Get().entries.contains(name);
}

std::vector<std::string> Names()
{
    std::vector<std::string> names = RecipeBook::Get().names;
    std::erase_if(names, [](const std::string& name) { return name.starts_with('_'); });
    return names;
}

const std::string& FamilyOf(const std::string& name)
{
    return RecipeBook::Get().entries.at(name).family;
}

std::shared_ptr<const Mesh> CoarseCopy(const Mesh& fine, const Mesh& coarse)
{
    // From 1000 indices a copy must come down below 900.
    const bool saves = float(coarse.indices.size()) < float(fine.indices.size()) * (1 - kLeastSaving);
    return saves ? std::make_shared<const Mesh>(coarse) : nullptr;
}

Bounds BoundsOf(const Model& model)
{
    Bounds bounds;
    for (const ModelPiece& piece : model.pieces)
        bounds.Enclose(piece.mesh->GetBounds());
    for (const Model& part : model.parts)
        if (const Bounds inner = BoundsOf(part); !inner.IsEmpty())
            bounds.Enclose(inner.Transformed(Compose(part.position, part.rotation, part.scale)));
    return bounds;
}

const Model* FindPart(const Model& model, std::string_view name)
{
    // A part is tried first, then what is under it, and after that its next sibling.
    for (const Model& part : model.parts)
        if (const Model* found = part.name == name ? &part : FindPart(part, name))
            return found;
    return nullptr;
}

} // namespace engine::Models
