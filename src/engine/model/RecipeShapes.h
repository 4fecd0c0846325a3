#pragma once

#include "engine/render/Mesh.h"

#include <string_view>

namespace engine {

class RecipeLine;
class RecipeScope;

bool IsShapeKind(std::string_view kind);
/// Whether the shape can be made with fewer triangles, at a coarser `detail` of its line.
bool HasCoarserForm(const RecipeLine& line);
/// The coloured mesh that a shape's line describes, before it is placed.
Mesh MakeShape(const RecipeLine& line, const RecipeScope& scope);

} // namespace engine
