#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace game {

/// The texts of content/translations in the player's language, which is English at the start of every game.
class LocalizationManager {
public:
    /// Raised whenever the language is set, changed or not.
    static inline engine::Event<> OnLocalizationChanged;

    /// Reads the sheets, unless that has been done.
    static void Read();

    /// A missing text is logged, and the English one stands in, or else the key.
    static std::string Localize(const std::string& key);
    /// With "{0}", "{1}" and so on replaced by the arguments.
    static std::string Localize(const std::string& key, const std::vector<std::string>& args);
    static bool HasKey(const std::string& key);

    /// A column name of the sheets; see LanguageName.
    static std::string Language();
    static void SetLanguage(std::string_view name);
};

} // namespace game
