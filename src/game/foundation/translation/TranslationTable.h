#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace game {

/// Texts by language and key, read from comma-separated sheets.
class TranslationTable {
public:
    /// A sheet that repeats a language, and a row that repeats a key, are logged and left out.
    void AddSheet(const std::string& name, const std::string& text);

    /// A missing or empty text is logged, and the English one stands in, or else the key. Throws std::out_of_range
    /// for a language that no sheet has.
    std::string Localize(const std::string& language, const std::string& key) const;
    bool HasKey(const std::string& key) const { return keys.contains(key); }
    const std::unordered_set<std::string>& Keys() const { return keys; }

private:
    using Texts = std::unordered_map<std::string, std::string>;

    std::unordered_map<std::string, Texts> languages;
    std::unordered_set<std::string> keys;
};

} // namespace game
