#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {

class Label;
class Widget;

/// Shows the chosen one of its options; a click opens the list of them all, over everything else.
class Dropdown final : public Control {
public:
    std::vector<std::string> options;
    /// The language of each option, as "ja", for the shapes of its glyphs; the interface's for those not given.
    std::vector<std::string> optionLanguages;
    Ref<Label> caption;
    Event<int> OnChanged;

    int Value() const { return value; }
    /// Keeps to the options there are, and raises OnChanged if that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);

    /// The open list, whose buttons are named "Option0", "Option1" and so on; null while it is closed.
    Entity* List() const;
    void Close();

private:
    void OnPressed() override;
    void AddOption(const Widget& column, int index);
    void ShowState(float share) override;
    std::string LanguageOf(int index) const;
    void OnDisable() override;

    int value = 0;
    Ref<Entity> list;
};

} // namespace engine
