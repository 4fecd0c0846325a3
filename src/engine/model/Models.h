#pragma once

#include "engine/model/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

/// The library of content/models (see docs/content/models.md). Whatever is wrong with a recipe throws ContentError.
namespace engine::Models {

/// A model by its name, which overrides may follow: "sofa", "table w=6 top=walnut". It is built once and kept until
/// ForgetUnused, is named by the first word, and has exactly one "body" volume: its bounds, unless the recipe gives
/// one.
const Model& Get(const std::string& reference);
/// The same for a text in a content file, which an error then names.
const Model& Get(const Json& reference);
/// Builds a list of lines written in another file, such as a room's walls. It is not kept and gets no default body.
Model Build(const Json& lines, std::string name = {});
/// Frees the kept models whose meshes nothing else holds. References to those are then no longer valid.
void ForgetUnused();
/// Whether anything but the model holds one of its meshes.
bool IsInUse(const Model& model);

bool Exists(std::string_view name);
/// Every model in the order written, but for the pieces whose names start with "_".
std::vector<std::string> Names();
/// The name of the file that holds the model: "pots".
const std::string& FamilyOf(const std::string& name);

/// What to keep as the coarse copy of `fine`: null unless it saves a good share of the triangles.
std::shared_ptr<const Mesh> CoarseCopy(const Mesh& fine, const Mesh& coarse);

/// The box around all the meshes, in the model's own space.
Bounds BoundsOf(const Model& model);
/// The first part of that name at any depth, or null.
const Model* FindPart(const Model& model, std::string_view name);

} // namespace engine::Models
