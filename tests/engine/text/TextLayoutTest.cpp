/*
 * Lays out Korean, Japanese and Thai text at several widths and checks where lines begin, how wide
 * they grow and which link lies under a point. Places are given as character indices: LineStarts
 * gathers those that begin a line, and the first two tests compare them with indices counted from
 * layouts of ever longer prefixes of the same text.
 */
#include "engine/text/TextLayout.h"
#include "engine/ui/Theme.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TextLayout Korean(const std::string& text, float width)
{
    const TextStyle& style = Theme::Get().TextNamed("body").style;
    return {RichText::Parse(text, style.size, {}), style, "ko", {width, 2000}};
}

/// The characters with which the lines after the first begin.
std::set<int> LineStarts(const TextLayout& layout)
{
    std::set<int> starts;
    // Starts at 1 because each character is compared with the one before it, so a text on one line
    // gives an empty set.
    for (int character = 1; character < layout.CharacterCount(); ++character)
        if (layout.Locate(character).first != layout.Locate(character - 1).first)
            starts.insert(character);
    return starts;
}

TEST(TextLayout, KoreanLinesBreakOnlyAtSpacesAndAfterPunctuation)
{
    // Each | marks a character where a line may begin.
    const std::string kMarked = "쓰레기는 |쓰레기통 |위에 |<b>놓으면</b> |버려져요.|방 |안의 |물건은 |대부분 |집을 |수 "
                                "|있어요. |상자는 |클릭해서 |열고, |아글라오네마를 |<b>치우기</b>를 |누르세요.";
    std::string text;
    std::set<int> allowed;
    // At the last piece find gives npos: substr then takes all that is left, from wraps round to
    // 0, and the condition ends the loop.
    for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1) {
        bar = kMarked.find('|', from);
        text += kMarked.substr(from, bar - from);
        // Counting the characters of the laid-out prefix, not its bytes, leaves the tags out and
        // gives the index of the character after the mark.
        allowed.insert(Korean(text, 1000).CharacterCount());
    }
    for (const float width : {150.0F, 210.0F, 290.0F, 400.0F, 620.0F}) {
        const TextLayout layout = Korean(text, width);
        const std::set<int> starts = LineStarts(layout);
        EXPECT_FALSE(starts.empty());
        for (const int start : starts)
            EXPECT_TRUE(allowed.contains(start)) << "a line begins at " << start << " when " << width << " wide";
        EXPECT_LE(layout.Size().x, width + 0.5F);
    }
}

TEST(TextLayout, NamesKeptWholeBreakOnlyBetweenThemWhereverTheScriptWouldAllowMore)
{
    const TextStyle& style = Theme::Get().TextNamed("body").style;
    const std::vector<std::pair<std::string, std::vector<std::string>>> lists{
        {"ja", {"フィロデンドロン", "モンステラ", "サンスベリア", "ザミオクルカス", "ポトス", "アグラオネマ"}},
        {"th", {"ยุคคา", "ฤๅษีผสม", "ลิ้นมังกร", "กวักมรกต", "พลูด่าง", "อโกลนีมา"}},
    };
    for (const auto& [language, names] : lists) {
        const auto laid = [&](const std::string& text, float width) {
            return TextLayout(RichText::Parse(text, style.size, {}), style, language, {width, 2000});
        };
        std::string text = "♥ ";
        std::set<int> inside;
        for (const std::string& name : names) {
            const int first = laid(text, 1000).CharacterCount();
            text += "<nobr>" + name + "</nobr>";
            // A name may begin a line, so its first character stays out. The heart and the space
            // are characters 0 and 1, so the first Japanese name, eight characters long, fills 2
            // to 9 and forbids 3 to 9.
            for (int character = first + 1; character < laid(text, 1000).CharacterCount(); ++character)
                inside.insert(character);
            text += ", ";
        }
        for (const float width : {120.0F, 170.0F, 230.0F, 300.0F}) {
            const TextLayout layout = laid(text, width);
            const std::set<int> starts = LineStarts(layout);
            EXPECT_FALSE(starts.empty()) << language;
            for (const int start : starts)
                EXPECT_FALSE(inside.contains(start)) << language << ": a name is split at " << start << ", " << width;
            EXPECT_EQ(layout.MissingGlyphCount(), 0) << language;
        }
    }
}

TEST(TextLayout, AKoreanWordTooLongForItsLineStillWrapsAndTakesNoMoreRoom)
{
    const std::string kWord = "아주아주아주아주아주아주아주기다란낱말입니다";
    const TextLayout wrapped = Korean(kWord, 100);
    EXPECT_GT(wrapped.Lines().size(), 1U);
    EXPECT_LE(wrapped.Size().x, 100.5F);
    EXPECT_EQ(wrapped.MissingGlyphCount(), 0);

    float syllables = 0;
    // A Hangul syllable takes three bytes in UTF-8, so each step cuts out one whole syllable.
    for (std::size_t byte = 0; byte < kWord.size(); byte += 3)
        syllables += Korean(kWord.substr(byte, 3), 1000).Size().x;
    EXPECT_NEAR(Korean(kWord, 1000).Size().x, syllables, 0.01F);
}

TEST(TextLayout, AKoreanLinkIsFoundWhereItIsDrawn)
{
    const TextLayout layout = Korean("<link=a>식물에게</link> <link=b>물을</link>", 1000);
    // The first link holds characters 0 to 3 and the space is 4, so 5 begins the second link. Two
    // units to its left is still the space, which belongs to neither.
    const auto [line, x] = layout.Locate(5);
    const float middle = (layout.Lines()[line].top + layout.Lines()[line].bottom) / 2;
    EXPECT_EQ(layout.LinkAt({x - 2, middle}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({x + 2, middle}), "b");
}

} // namespace
} // namespace engine
