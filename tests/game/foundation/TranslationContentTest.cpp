/*
 * Loads the translation sheets into one table and holds the shipped texts to two rules: a text
 * keeps the tags and placeholders of its English form and can be drawn in its language, and a key
 * that game code or content names exists. The fixture fills the table before each test, while a
 * recorder that already exists catches what loading logs. The first test walks languages and keys,
 * then reads that log; the second scans files for strings that look like keys and searches the
 * table for them.
 */
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Theme.h"
#include "game/foundation/translation/Languages.h"
#include "game/foundation/translation/TranslationTable.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Group 0 gives whole matches and group 1 only what the first bracket captured. Repeats are kept,
// so a mark that occurs twice counts twice.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0)
{
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), std::sregex_token_iterator()};
}

// "<b>{0}</b> {0}" gives "<b>", "</b>", "{0}" and "{0}". The order is lost on purpose: a
// translation may move a placeholder, but not drop or double it.
std::multiset<std::string> TagsAndPlaceholders(const std::string& text)
{
    static const std::regex kMark(R"(<[^>]*>|\{\d+\})");
    return Matches(text, kMark);
}

int MissingGlyphs(const std::string& text, const LanguageInfo& language)
{
    const engine::TextStyle& style = engine::Theme::Get().TextNamed("body").style;
    const engine::RichText untagged{text, {}};
    return engine::TextLayout(untagged, style, std::string(language.tag), {2000, 2000}).MissingGlyphCount();
}

/// "Menu" of "Menu.Play", and "Carry" of "Carry_Turn".
std::string Family(const std::string& key)
{
    // A key with none of these characters is its own family, since substr then takes the whole
    // string.
    return key.substr(0, key.find_first_of("._0123456789"));
}

/// What the file translates outright, and its other strings that begin like a family of keys.
std::multiset<std::string> KeysNamedIn(const fs::path& file, const std::set<std::string>& families)
{
    static const std::regex kTranslated(R"re(\b(?:Tr|Localize|SetKey)\("([^"]+)")re");
    // Names passed to a call ending in Named( are cut out before the search, or an entity name
    // with a dot would pass for a key.
    static const std::regex kEntityName(R"re(Named\("[^"]*")re");
    static const std::regex kDottedString(R"re("([A-Z]\w*[._][\w.]*)")re");
    static const std::regex kTaskName(R"(Task_\d+_\w+)");

    std::ifstream stream(file);
    const std::string text = std::regex_replace(std::string(std::istreambuf_iterator(stream), {}), kEntityName, "");
    const std::string stem = file.stem().string();
    std::multiset<std::string> named = Matches(text, kTranslated, 1);
    // A dotted string counts only if some real key shares its family. The file's own stem and
    // names of JSON files are skipped, and a task name gets the stem in front: "Task_3_Goal" in
    // Room.json becomes "Room.Task_3_Goal".
    for (const std::string& name : Matches(text, kDottedString, 1))
        if (families.contains(Family(name)) && name != stem && !name.ends_with(".json"))
            named.insert(std::regex_match(name, kTaskName) ? stem + "." + name : name);
    return named;
}

class TranslationContent : public testing::Test {
protected:
    TranslationContent()
    {
        for (const std::string& sheet : engine::Content::List("translations", ".csv"))
            table.AddSheet(sheet, engine::Content::Read(sheet));
    }

    const support::LogRecorder log;
    TranslationTable table;
};

TEST_F(TranslationContent, EveryTextIsInEveryLanguageWithItsTagsAndCanBeDrawn)
{
    // A control: this private-use character has no glyph, so a count of 1 proves that the zeros
    // expected below mean something.
    ASSERT_EQ(MissingGlyphs("\U0010FFFD", kLanguages.front()), 1);
    const engine::Json news = engine::Json::Load("News/News.json");
    for (const LanguageInfo& language : kLanguages) {
        const std::string name(language.name);
        const auto check = [&](const std::string& text, const std::string& english) {
            EXPECT_EQ(TagsAndPlaceholders(text), TagsAndPlaceholders(english)) << name << ": " << text;
            EXPECT_EQ(MissingGlyphs(text, language), 0) << name << ": " << text;
        };
        for (const std::string& key : table.Keys())
            check(table.Localize(name, key), table.Localize("English", key));
        // The news keeps its languages side by side in one post: "title" is English,
        // "title_German" is German.
        const std::string suffix = name == "English" ? "" : "_" + name;
        for (const engine::Json& post : news["entries"].Items())
            for (const std::string part : {"title", "excerpt"})
                check(post[part + suffix].As<std::string>(), post[part].As<std::string>());
    }
    // A missing translation falls back to English and so passes the comparison above; only the
    // logged warning gives it away.
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(TranslationContent, EveryKeyThatCodeOrContentNamesExists)
{
    const std::set<std::string> keys(table.Keys().begin(), table.Keys().end());
    std::set<std::string> families;
    for (const std::string& key : keys)
        families.insert(Family(key));

    // The path is made canonical first, so that its parent is the real folder beside which
    // src/game lies.
    const fs::path content = fs::canonical(engine::Content::Root());
    for (const fs::path& folder : {content, content.parent_path() / "src/game"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (!std::set<fs::path>{".json", ".cpp", ".h"}.contains(file.extension()))
                continue;
            for (const std::string& name : KeysNamedIn(file, families)) {
                // Code may name only the stem of a key, as in "Act." + number.
                const auto next = keys.lower_bound(name);
                // The first key not less than the name is the only one to look at, as keys that
                // begin with the name sort from there on: "Act." finds "Act.0".
                EXPECT_TRUE(next != keys.end() && next->starts_with(name)) << name << " in " << file;
            }
        }
    }
}

} // namespace
} // namespace game
