#pragma once

#include <string>
#include <vector>

/// The read-only content folder. Names are relative to it, with forward slashes: "models/sofa.json".
namespace engine::Content {

/// The folder itself: "content" beside the program, or "../share/verdalia" from there once installed.
std::string Root();
bool Exists(const std::string& name);
/// The whole file. Throws ContentError when it cannot be read.
std::string Read(const std::string& name);
/// The sorted names of the files in `folder` and below it that end in `extension` (".json").
std::vector<std::string> List(const std::string& folder, const std::string& extension);

} // namespace engine::Content
