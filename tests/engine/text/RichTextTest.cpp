/*
 * Checks how tagged text becomes plain characters and styled runs. Both tests go through one
 * helper, which parses at a base size of 20 and knows a single style and a single sprite, so that
 * unknown names can be tried as well.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

RichText Parse(std::string_view text)
{
    // Builds a lookup that answers one name and gives nullopt for every other, as a failed search
    // would.
    const auto only = [](std::string known, std::string meaning) {
        return [=](const std::string& name) { return name == known ? std::optional(meaning) : std::nullopt; };
    };
    return RichText::Parse(text, 20, {Color::Parse, only("Loud", "<b><size=150%>"), only("35", "coin")});
}

TEST(RichText, TakesAnyTextAtAll)
{
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"a < b > c", "a < b > c"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"</b>x<i>y", "xy"},
        {"1<br>2<", "1\n2<"},
        {"<<b>x", "<x"},
        {"<noparse><b></noparse><b>x", "<b>x"},
        {"<size=nan><color=no><style=no><sprite=no>x", "x"},
        {"a\xff\xc3", "a\uFFFD\uFFFD"},
        {{"a\0b", 3}, "a\uFFFDb"},
    };
    for (const auto& [text, plain] : kCases)
        EXPECT_EQ(Parse(text).plain, plain);
}

TEST(RichText, TagsMayOverlapAndAStyleClosesItsOwn)
{
    // Four characters come out: a, b, ж and the sprite. The size of 30 is 150% of the base 20.
    const RichText text = Parse("<i><style=\"Loud\">a</i>b</style><link=\"x?y=1\">ж</link><sprite index=35>");
    ASSERT_EQ(text.runs.size(), 4U);
    EXPECT_TRUE(text.runs[0].italic && text.runs[0].bold);
    EXPECT_TRUE(!text.runs[1].italic && text.runs[1].bold && text.runs[1].size == 30);
    EXPECT_TRUE(!text.runs[2].bold && text.runs[2].size == 20 && text.runs[2].link == "x?y=1");
    EXPECT_EQ(text.runs[3].icon, "coin");
    EXPECT_EQ(text.CharacterCount(), 4);
}

} // namespace
} // namespace engine
