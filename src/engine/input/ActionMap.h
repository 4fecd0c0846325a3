#pragma once

#include "engine/input/InputAction.h"

#include <map>
#include <string>

namespace engine {

/// A group of actions that are switched on and off together. Every map has actions of its own, even when another was
/// made from the same entry of the same file.
class ActionMap {
public:
    /// The map `name` of a content file (see docs/content/input.md). Throws ContentError.
    ActionMap(std::string fileName, std::string mapName);

    void Enable();
    void Disable();
    /// Throws ContentError when the file has no such action in this map.
    InputAction& Action(const std::string& actionName);
    std::vector<InputAction*> Actions();

private:
    std::string file;
    std::string name;
    std::map<std::string, InputAction> actions;
};

} // namespace engine
