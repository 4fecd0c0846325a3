#pragma once

#include <array>
#include <string_view>

namespace game {

struct LanguageInfo {
    std::string_view name; ///< Its column in the translation sheets.
    std::string_view tag;  ///< For the choice of glyph shapes and line breaks.
};

/// By the index that the settings keep.
inline constexpr std::array<LanguageInfo, 14> kLanguages{{
    {"English", "en"},
    {"Russian", "ru"},
    {"Japanese", "ja"},
    {"German", "de"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"SChinese", "zh-CN"},
    {"TChinese", "zh-TW"},
    {"Korean", "ko"},
    {"Portuguese-BRZ", "pt-BR"},
    {"Ukranian", "uk"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Sakha", "sah"},
}};

/// English for an index that is out of range.
std::string_view LanguageName(int index);

/// The index of the language to start in on a system whose locale is "de", "pt_PT" or "zh-Hant", say.
int LanguageIndexOfLocale(std::string_view locale);

} // namespace game
