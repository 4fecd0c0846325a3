#pragma once

#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace game {

/// Keeps its entity's Label showing a key's text in the current language.
class LocalizedLabel final : public engine::Component {
public:
    explicit LocalizedLabel(std::string key = "", std::vector<std::string> args = {})
        : key(std::move(key)), args(std::move(args))
    {
    }

    /// Shows another text, at once. An empty key leaves the label to somebody else.
    void SetKey(std::string newKey, std::vector<std::string> newArgs = {});
    const std::string& Key() const { return key; }

private:
    void OnCreate() override;
    void OnEnable() override { Localize(); }

    void Localize() const;

    std::string key;
    std::vector<std::string> args;
};

/// A caption that follows the language: `card.AddButton(Tr("Menu.Play"))`. The widget that gets it converts to a
/// Ref<LocalizedLabel>.
engine::Caption Tr(std::string key, std::vector<std::string> args = {});

} // namespace game
