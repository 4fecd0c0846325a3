#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

/// Keeps the options of its entity's Dropdown in the current language, one key to an option.
class LocalizedDropdown final : public engine::Component {
public:
    explicit LocalizedDropdown(std::vector<std::string> keys) : keys(std::move(keys)) {}

private:
    void OnCreate() override;

    void Localize() const;

    std::vector<std::string> keys;
};

} // namespace game
