/*
 * Parses comma-separated sheets into texts by language and key. Characters in quotes that would
 * split the sheet are first swapped for markers; the text is then cut into lines and cells, and
 * the markers are turned back within each cell. Languages and keys build up over successive
 * AddSheet calls, and Localize reads what they have gathered.
 */
#include "game/foundation/translation/TranslationTable.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <vector>

namespace game {
namespace {

// These stand in for the characters that belong to a cell's text while the sheet is being split.
constexpr std::string_view kQuote = "[_quote_]";
constexpr std::string_view kComma = "[_comma_]";
constexpr std::string_view kNewline = "[_newline_]";

using Replacements = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Applies the pairs in order. The search resumes behind the inserted text, so a replacement that
// contains what it replaces, such as "。" with a space added, does not repeat for ever.
std::string Replaced(std::string text, Replacements replacements)
{
    for (const auto& [from, to] : replacements)
        for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

std::string Trimmed(const std::string& text)
{
    constexpr const char* kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Empty pieces keep their place: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// Splitting a,"b,c" at the quotes gives three pieces, of which the second is quoted. Its comma
// becomes a marker, so GetColumns later finds two cells and not three.
std::vector<std::string> GetLines(const std::string& sheet)
{
    // Of the pieces between quotes, every second one is quoted; a last quote without a partner is plain text.
    const std::vector<std::string> pieces = Split(Replaced(sheet, {{"\r\n", "\n"}, {"\"\"", kQuote}}), '"');
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0)
            text += pieces[i];
        else if (i + 1 == pieces.size())
            text += '"' + pieces[i];
        else
            text += Replaced(pieces[i], {{",", kComma}, {"\n", kNewline}});
    }
    // A space that lands at the edge of a cell goes again when GetColumns trims it.
    text = Replaced(text, {{"。", "。 "}, {"、", "、 "}, {"：", "： "}, {"！", "！ "}, {"（", " （"}, {"）", "） "}});
    std::vector<std::string> lines = Split(Trimmed(text), '\n');
    std::erase(lines, "");
    return lines;
}

std::vector<std::string> GetColumns(const std::string& line)
{
    std::vector<std::string> cells = Split(line, ',');
    // Trimming comes before the markers are undone, so a quoted line break at the edge of a cell
    // survives.
    for (std::string& cell : cells)
        cell = Replaced(Trimmed(cell), {{kQuote, "\""}, {kComma, ","}, {kNewline, "\n"}});
    return cells;
}

} // namespace

void TranslationTable::AddSheet(const std::string& name, const std::string& text)
{
    const std::vector<std::string> lines = GetLines(text);
    if (lines.empty())
        return;
    const std::vector<std::string> header = GetColumns(lines.front());
    // The set drops repeats, so "Key,English,English" leaves two names of three and the sheet is
    // refused before anything is stored.
    if (std::unordered_set(header.begin(), header.end()).size() != header.size()) {
        engine::Log::Error("Duplicated languages found in `" + name + "`. This sheet is not loaded.");
        return;
    }
    // Leaves a language's texts alone if an earlier sheet has brought some.
    for (std::size_t column = 1; column < header.size(); ++column)
        languages.try_emplace(header[column]);

    for (std::size_t row = 1; row < lines.size(); ++row) {
        std::vector<std::string> cells = GetColumns(lines[row]);
        // A short row is filled up with empty cells, which Localize treats as missing, and a long
        // one is cut, so each header column has a cell below.
        cells.resize(header.size());
        const std::string& key = cells.front();
        if (key.empty())
            continue;
        // The keys are shared by all sheets, so the first row read with a key wins, even over a
        // row of another sheet.
        if (!keys.insert(key).second) {
            engine::Log::Error("Duplicated key `" + key + "` found in `" + name + "`. This key is not loaded.");
            continue;
        }
        for (std::size_t column = 1; column < header.size(); ++column)
            languages[header[column]][key] = std::move(cells[column]);
    }
}

std::string TranslationTable::Localize(const std::string& language, const std::string& key) const
{
    const auto texts = languages.find(language);
    if (texts == languages.end())
        throw std::out_of_range("Language not found: " + language);
    if (const auto text = texts->second.find(key); text != texts->second.end() && !text->second.empty())
        return text->second;

    engine::Log::Warning("Translation not found: " + key + " (" + language + ").");
    const auto english = languages.find("English");
    return english != languages.end() && english->second.contains(key) ? english->second.at(key) : key;
}

} // namespace game
