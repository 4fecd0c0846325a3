/*
 * Turns a post's body from either source into rich text by plain tag replacement and a few
 * patterns, without parsing its structure. Both converters translate the known tags first and then
 * let a shared step drop leftover bracket tags and normalise line breaks. The picture lookup works
 * on the untouched markup, since conversion removes the picture blocks.
 */
#include "game/story_ui/news/NewsMarkup.h"

#include "engine/text/Pattern.h"

namespace game {

namespace {

using engine::Pattern;

// The lazy group stops at the first closing tag, so two pictures in one line stay two matches.
const char* const kPictureBlock = R"(\[img](.*?)\[/img])";

std::string ReplaceTags(std::string text, std::initializer_list<std::pair<const char*, const char*>> tags)
{
    // Pairs run in list order, each on the result of the one before.
    for (const auto& [tag, replacement] : tags)
        text = engine::ReplaceAll(std::move(text), tag, replacement);
    return text;
}

/// Drops the bracket tags that are left, and makes a paragraph of every line.
std::string Tidy(std::string text)
{
    // Tags go first, so a line holding only a tag leaves no paragraph of its own: "a\n[hr]\nb"
    // becomes "a\n\nb".
    return Pattern("[\r\n]+").Replace(Pattern(R"(\[[^]]+\])").Replace(std::move(text), ""), "\n\n");
}

} // namespace

std::string RichTextFromStoreMarkup(std::string body)
{
    // Picture blocks go whole before the tidying, which would strip their tags but leave the
    // address in the text.
    return Tidy(ReplaceTags(Pattern(kPictureBlock).Replace(std::move(body), ""), {{"[h3]", "<b><size=25>"},
                                                                                  {"[/h3]", "</size></b>"},
                                                                                  {"[b]", "<b>"},
                                                                                  {"[/b]", "</b>"},
                                                                                  {"[i]", "<i>"},
                                                                                  {"[/i]", "</i>"},
                                                                                  {"[u]", "<u>"},
                                                                                  {"[/u]", "</u>"}}));
}

std::string RichTextFromHtml(std::string body)
{
    body = ReplaceTags(std::move(body), {{"<a href=", "<style=DefaultLink\"><link="},
                                         {"<ul>", ""},
                                         {"<ol>", ""},
                                         {"</ul>", ""},
                                         {"</ol>", ""},
                                         {"<li>", "<style=\"List\">"},
                                         {"</li>", "</style>"},
                                         {"</a>", "</link></style>"},
                                         {"<strong>", "<b>"},
                                         {"</strong>", "</b>"},
                                         {"<em>", "<i>"},
                                         {"</em>", "</i>"},
                                         {"<h3>", "<size=25>"},
                                         {"</h3>", "</size>"}});
    // Takes back the blank lines that the tidying put in: "a\n\nb" becomes "a\nb".
    body = Pattern(R"((?m)^\s*$\n|\r)").Replace(Tidy(std::move(body)), "");
    // For a text of nothing but whitespace the search gives npos, and npos + 1 is 0, so everything
    // is erased.
    body.erase(body.find_last_not_of(" \t\n\v\f\r") + 1);
    return ReplaceTags(std::move(body), {{"<br><br>", ""}, {"<br>", ""}});
}

std::string LastPictureIn(const std::string& storeMarkup)
{
    const std::vector<std::string> addresses = Pattern(kPictureBlock).Groups(storeMarkup);
    return addresses.empty() ? "" : addresses.back();
}

} // namespace game
