/*
 * Finds a language's sheet name by index and its index by locale, with English at index 0 as the
 * fallback. Chinese is told apart by script or region, the other languages by their code alone.
 */
#include "game/foundation/translation/Languages.h"

#include <algorithm>

namespace game {
namespace {

// These are positions in kLanguages and must move with its rows.
constexpr int kSimplifiedChinese = 6;
constexpr int kTraditionalChinese = 7;
/// Sakha, the last, is only ever chosen by hand.
constexpr int kLastDetected = 12;

// Both "pt_PT" and "pt-BR" give "pt"; a locale without a separator is kept whole.
std::string_view LanguageCode(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("-_.@"));
}

int ChineseIndex(std::string_view locale)
{
    const auto names = [locale](std::initializer_list<std::string_view> marks) {
        return std::ranges::any_of(marks, [locale](auto mark) { return locale.find(mark) != locale.npos; });
    };
    // The script outranks the region, so "zh-Hans-HK" is simplified although it names HK.
    if (names({"Hans"}))
        return kSimplifiedChinese;
    if (names({"Hant", "TW", "HK", "MO"}))
        return kTraditionalChinese;
    // A bare "zh" has no mark at all and gives 0, English.
    return names({"CN", "SG"}) ? kSimplifiedChinese : 0;
}

} // namespace

std::string_view LanguageName(int index)
{
    return kLanguages[index >= 0 && index < std::ssize(kLanguages) ? index : 0].name;
}

int LanguageIndexOfLocale(std::string_view locale)
{
    if (LanguageCode(locale) == "zh")
        return ChineseIndex(locale);
    for (int index = 0; index <= kLastDetected; ++index)
        if (LanguageCode(kLanguages[index].tag) == LanguageCode(locale))
            return index;
    return 0;
}

} // namespace game
