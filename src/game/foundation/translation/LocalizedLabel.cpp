/*
 * Writes a key's text into the label on the same entity when the key is set, the component is
 * enabled or the language is set. Tr packs a key into a caption that does this for the label it is
 * given.
 */
#include "game/foundation/translation/LocalizedLabel.h"

#include "engine/ui/Label.h"
#include "game/foundation/translation/LocalizationManager.h"

namespace game {

void LocalizedLabel::SetKey(std::string newKey, std::vector<std::string> newArgs)
{
    key = std::move(newKey);
    args = std::move(newArgs);
    Localize();
}

void LocalizedLabel::OnCreate()
{
    LocalizationManager::OnLocalizationChanged.Subscribe(this, &LocalizedLabel::Localize);
}

void LocalizedLabel::Localize() const
{
    if (!key.empty())
        entity().Get<engine::Label>().text = LocalizationManager::Localize(key, args);
}

engine::Caption Tr(std::string key, std::vector<std::string> args)
{
    return engine::Caption([key = std::move(key), args = std::move(args)](engine::Label& label) {
        // An existing component is reused, so a second caption replaces the key instead of adding
        // a rival that writes to the same label.
        label.entity().GetOrAdd<LocalizedLabel>().SetKey(key, args);
    });
}

} // namespace game
