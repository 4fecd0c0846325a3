/*
 * Feeds small handwritten sheets to a TranslationTable to fix how cells are parsed and what is
 * returned and logged when a sheet is faulty. The later tests turn to placeholders, to widgets
 * that follow a change of language, and to the language picked from a locale. The sheet tests each
 * own their table, while the widget test goes through the shared LocalizationManager, whose
 * language must be back at English once the host is gone.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/foundation/translation/Languages.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/foundation/translation/LocalizedDropdown.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/foundation/translation/TranslationTable.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// One sheet mixes the cases: a padded header, both kinds of line end, a blank row, and a last row
// without a line end. Quoted breaks come out as "\n", a doubled quote as one, and a quote inside
// an unquoted cell stays. The full stop "。" gains a space after it.
TEST(Translation, CellsKeepTheirCommasBreaksAndQuotes)
{
    TranslationTable table;
    table.AddSheet("a", "Key, English ,German\r\n"
                        "greet,\"Hello, world\r\nagain\",\"Hallo, Welt\"\r\n\r\n"
                        "comma,\",\",x\n"
                        "say,\"\"\"Hi\"\", she said\",  padded  \n"
                        "stop,Hello。World,6\" pot");
    EXPECT_EQ(table.Localize("English", "greet"), "Hello, world\nagain");
    EXPECT_EQ(table.Localize("German", "greet"), "Hallo, Welt");
    EXPECT_EQ(table.Localize("English", "comma"), ",");
    EXPECT_EQ(table.Localize("English", "say"), "\"Hi\", she said");
    EXPECT_EQ(table.Localize("German", "say"), "padded");
    EXPECT_EQ(table.Localize("English", "stop"), "Hello。 World");
    EXPECT_EQ(table.Localize("German", "stop"), "6\" pot");
}

// "short" has no German cell in `a`, so English stands in with a warning, and the second "short"
// in `b` does not replace it. Sheet `c` is dropped whole, so "lost" comes back as its own key and
// French stays unknown, which throws. The row without a key and the empty sheet log nothing.
TEST(Translation, FaultsAreLoggedAndEnglishOrTheKeyStandsIn)
{
    const support::LogRecorder log;
    TranslationTable table;
    table.AddSheet("a", "Key,English,German\nshort,One\n,ignored,too");
    table.AddSheet("b", "Key,English\nshort,Two");
    table.AddSheet("c", "Key,French,French\nlost,x,y");
    table.AddSheet("d", "");
    EXPECT_EQ(table.Localize("German", "short"), "One");
    EXPECT_EQ(table.Localize("English", "lost"), "lost");
    EXPECT_THROW(table.Localize("French", "short"), std::out_of_range);
    EXPECT_THAT(log.errors, ElementsAre("Duplicated key `short` found in `b`. This key is not loaded.",
                                        "Duplicated languages found in `c`. This sheet is not loaded."));
    EXPECT_THAT(log.warnings,
                ElementsAre("Translation not found: short (German).", "Translation not found: lost (English)."));
}

// Argument 0 is itself "{1}" and must come out as written, not turn into "b". "{2}" has no
// argument and "{x}" no number, so both stay, as does the unclosed brace.
TEST(Translation, ArgumentsAreNotSearchedForPlaceholders)
{
    const support::LogRecorder log;
    EXPECT_EQ(LocalizationManager::Localize("{1}{0} {2} {x} {0} {", {"{1}", "b"}), "b{1} {2} {x} {1} {");
}

TEST(Translation, LabelsAndListsFollowTheLanguageWhichEndsWithTheGame)
{
    {
        const support::TestHost host;
        const auto canvas = engine::Widget::ScreenCanvas(host.Root(), "Canvas");
        const engine::Ref<engine::Label> label = canvas.AddText(Tr("Curtain.Chapter", {"4"}));
        const engine::Widget list = canvas.AddDropdown({});
        list.Add<LocalizedDropdown>(std::vector<std::string>{"Act.0"});
        EXPECT_EQ(label->text, "Chapter 4");

        // Both widgets are emptied first, so the texts found below can only have come from the
        // change of language.
        label->text.clear();
        list.Get<engine::Dropdown>().options.clear();
        LocalizationManager::SetLanguage("TChinese");
        EXPECT_EQ(label->text, LocalizationManager::Localize("Curtain.Chapter", {"4"}));
        EXPECT_THAT(list.Get<engine::Dropdown>().options, ElementsAre(LocalizationManager::Localize("Act.0")));
        EXPECT_EQ(engine::Interface::Get().language, "zh-TW");
    }
    EXPECT_EQ(LocalizationManager::Language(), "English");
}

TEST(Translation, TheSystemLocaleChoosesTheFirstLanguage)
{
    // The script outweighs the region: "zh-Hans-HK" gets the index of "zh-CN". A bare "zh" and
    // languages without a match give 0.
    const std::pair<const char*, int> cases[]{{"ru", 1},         {"de-AT", 3}, {"pt-PT", 9}, {"tr", 12},
                                              {"zh-Hans-HK", 6}, {"zh-CN", 6}, {"zh-TW", 7}, {"zh", 0},
                                              {"sah", 0},        {"nl", 0},    {"", 0}};
    for (const auto& [locale, index] : cases)
        EXPECT_EQ(LanguageIndexOfLocale(locale), index) << locale;
}

} // namespace

} // namespace game
