/*
 * Answers lookups from one table of all the sheets, in the language held by a component on the
 * scene's kept entity. SetLanguage stores the name and the interface's tag before it raises the
 * event, so listeners that look their texts up again get the new language.
 */
#include "game/foundation/translation/LocalizationManager.h"

#include "engine/core/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "game/foundation/translation/Languages.h"
#include "game/foundation/translation/TranslationTable.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

/// A component, so that the choice lasts through scene loads and ends with the game.
struct ChosenLanguage final : engine::Component {
    std::string name;
};

engine::Ref<ChosenLanguage> chosen;

const TranslationTable& Table()
{
    // Built on the first call and kept, so Read merely chooses when that cost falls.
    static const TranslationTable table = [] {
        TranslationTable all;
        for (const std::string& sheet : engine::Content::List("translations", ".csv"))
            all.AddSheet(sheet, engine::Content::Read(sheet));
        return all;
    }();
    return table;
}

} // namespace

void LocalizationManager::Read()
{
    Table();
}

std::string LocalizationManager::Localize(const std::string& key)
{
    return Table().Localize(Language(), key);
}

std::string LocalizationManager::Localize(const std::string& key, const std::vector<std::string>& args)
{
    std::string text = Localize(key);
    // Replaces "{n}" where n is an index into the arguments. Anything else, such as "{x}", or
    // "{5}" with two arguments, stays as it is, and the search moves on by one character.
    for (auto at = text.find('{'); at != text.npos; at = text.find('{', at)) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(text.data() + at + 1, text.data() + text.size(), index);
        // If the digits run to the end of the text, `end` points at the terminating null, which
        // may be read and is no brace.
        if (error != std::errc() || *end != '}' || index >= args.size()) {
            ++at;
            continue;
        }
        text.replace(at, end + 1 - (text.data() + at), args[index]);
        // Steps over the inserted text, so that braces inside an argument are not replaced in
        // their turn.
        at += args[index].size();
    }
    return text;
}

bool LocalizationManager::HasKey(const std::string& key)
{
    return Table().HasKey(key);
}

std::string LocalizationManager::Language()
{
    return chosen ? chosen->name : std::string(kLanguages.front().name);
}

void LocalizationManager::SetLanguage(std::string_view name)
{
    chosen = engine::Scene::Get().Kept().GetOrAdd<ChosenLanguage>();
    chosen->name = name;
    // A name outside kLanguages is still stored, but leaves the interface's tag as it was.
    if (const auto known = std::ranges::find(kLanguages, name, &LanguageInfo::name); known != kLanguages.end())
        engine::Interface::Get().language = known->tag;
    OnLocalizationChanged.Raise();
}

} // namespace game
