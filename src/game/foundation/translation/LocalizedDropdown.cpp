/*
 * Rebuilds the dropdown's options from the keys, in the keys' order, on creation and whenever the
 * language is set.
 */
#include "game/foundation/translation/LocalizedDropdown.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Dropdown.h"
#include "game/foundation/translation/LocalizationManager.h"

namespace game {

void LocalizedDropdown::OnCreate()
{
    Localize();
    LocalizationManager::OnLocalizationChanged.Subscribe(this, &LocalizedDropdown::Localize);
}

void LocalizedDropdown::Localize() const
{
    auto& dropdown = entity().Get<engine::Dropdown>();
    dropdown.options.clear();
    for (const std::string& key : keys)
        dropdown.options.push_back(LocalizationManager::Localize(key));
    // Sets the value it already has, now against the new options, without passing a change of
    // language off as a choice.
    dropdown.SetValueSilently(dropdown.Value());
}

} // namespace game
