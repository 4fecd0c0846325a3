/*
 * Turns tagged text into plain text and styled runs. The parser copies text up to the next `<`,
 * then tries to read a tag there; tags that style text go on a stack, and each stretch appended
 * gets its look by replaying that stack from the bottom. A bracket that starts no known tag stays
 * in the text.
 */
#include "engine/text/RichText.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kPlaceholder = "\uFFFC";
constexpr std::string_view kEndOfVerbatim = "</noparse>";
constexpr std::size_t kLongestTag = 2048;
// Every run replays the whole stack, so this bounds the work for each. Tags beyond it are used up
// without effect.
constexpr std::size_t kDeepestNesting = 64;
constexpr float kSmallestSize = 4;
constexpr float kLargestSize = 400;

std::string ValidUtf8(std::string_view text)
{
    // An empty view may hold a null pointer, so a literal stands in for it. The result is GLib's
    // to free.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(
        g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())), g_free);
    return valid.get();
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

/// From what stands between the angle brackets. An attribute's name (`sprite index=3`) is passed over.
Tag ReadTag(std::string_view inside)
{
    Tag tag{.closing = inside.starts_with('/')};
    inside.remove_prefix(tag.closing ? 1 : 0);
    for (const char letter : inside.substr(0, inside.find_first_of("= ")))
        tag.name += g_ascii_tolower(letter);
    if (const std::size_t equals = inside.find('='); equals != std::string_view::npos) {
        std::string_view value = inside.substr(equals + 1);
        // The length check keeps a lone quote from counting as its own pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        tag.value = value;
    }
    return tag;
}

// A sign makes the size a change to the base. With a base of 20, `30`, `150%` and `+50%` all give
// 30, and `-0.5em` gives 10.
std::optional<float> ReadSize(std::string_view value, float baseSize)
{
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars accepts a minus but not a plus.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc() || !std::isfinite(number))
        return std::nullopt;
    if (value.ends_with('%'))
        number *= baseSize / 100;
    else if (value.ends_with("em"))
        number *= baseSize;
    return std::clamp(relative ? baseSize + number : number, kSmallestSize, kLargestSize);
}

class Parser {
public:
    Parser(float baseSize, const TagVocabulary& vocabulary) : baseSize(baseSize), vocabulary(vocabulary) {}

    RichText result;

    /// `styleName` is set while a named style's own tags are read.
    void Read(std::string_view text, const std::string& styleName = "")
    {
        // ReadFromBracket uses at least the `<` itself, so each turn shortens the text and the
        // loop ends.
        while (!text.empty()) {
            const std::size_t start = std::min(text.find('<'), text.size());
            Append(text.substr(0, start));
            text.remove_prefix(start);
            if (!text.empty())
                text.remove_prefix(ReadFromBracket(text, styleName));
        }
    }

private:
    struct OpenTag {
        std::string closedBy;
        std::function<void(RichText::Run&)> change;
    };

    /// Returns the number of bytes used.
    std::size_t ReadFromBracket(std::string_view text, const std::string& styleName)
    {
        // The search starts past the opening bracket. Meeting another `<` first means this one is
        // text: in `a < b <i>` only the second opens a tag.
        const std::size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
        if (end != std::string_view::npos && text[end] == '>') {
            const Tag tag = ReadTag(text.substr(1, end - 1));
            if (tag.name == "noparse" && !tag.closing) {
                // Without an end mark, the rest of the text is verbatim. For
                // `<noparse><b></noparse>`, end is 8 and stop is 12, so the three bytes of `<b>`
                // are appended and 22 are used.
                const std::size_t stop = std::min(text.find(kEndOfVerbatim), text.size());
                Append(text.substr(end + 1, stop - end - 1));
                return std::min(stop + kEndOfVerbatim.size(), text.size());
            }
            if (tag.closing ? Close(tag.name) : Open(tag, styleName))
                return end + 1;
        }
        Append("<");
        return 1;
    }

    bool Open(const Tag& tag, const std::string& styleName)
    {
        using Run = RichText::Run;
        // Tags from a style are filed under kInStyle instead of their own names, so a `</b>` in
        // the text cannot end a style's bold.
        const auto push = [&](std::function<void(Run&)> change) {
            if (open.size() < kDeepestNesting)
                open.push_back({styleName.empty() ? tag.name : styleName, std::move(change)});
        };
        if (tag.name == "b")
            push([](Run& run) { run.bold = true; });
        else if (tag.name == "i")
            push([](Run& run) { run.italic = true; });
        else if (tag.name == "u")
            push([](Run& run) { run.underlined = true; });
        else if (tag.name == "s")
            push([](Run& run) { run.struck = true; });
        else if (tag.name == "nobr")
            push([](Run& run) { run.whole = true; });
        else if (tag.name == "link")
            push([id = tag.value](Run& run) { run.link = id; });
        else if (tag.name == "color")
            push([color = vocabulary.color(tag.value)](Run& run) { run.color = color ? color : run.color; });
        else if (tag.name == "size")
            push([size = ReadSize(tag.value, baseSize)](Run& run) { run.size = size.value_or(run.size); });
        else if (tag.name == "style" && styleName.empty()) {
            // Changes nothing in a run, but gives `</style>` an entry to find, with the style's
            // own tags above it. A style tag inside a style is refused, so a style that names
            // itself cannot recurse.
            push([](Run&) {});
            Read(vocabulary.style(tag.value).value_or(""), kInStyle);
        } else if (tag.name == "sprite") {
            // A sprite without a known icon adds nothing, yet its tag is still used up.
            if (const auto icon = vocabulary.icon(tag.value))
                Append(kPlaceholder, *icon);
        } else if (tag.name == "br")
            Append("\n");
        else
            return false;
        return true;
    }

    bool Close(const std::string& name)
    {
        // Finds the innermost match and erases it with the kInStyle entries directly above. Other
        // tags stay open: after `<b><i></b>` the text is still italic.
        const auto match = std::find_if(open.rbegin(), open.rend(), [&](auto& tag) { return tag.closedBy == name; });
        if (match != open.rend()) {
            const auto first = std::prev(match.base());
            open.erase(first, std::find_if(first + 1, open.end(), [](auto& tag) { return tag.closedBy != kInStyle; }));
        }
        // These closing tags vanish even when nothing was open; one such as `</br>` is left in the
        // text.
        constexpr std::string_view kPaired[] = {"b",    "i",     "u",    "s",     "nobr",
                                                "link", "color", "size", "style", "noparse"};
        return std::ranges::find(kPaired, name) != std::end(kPaired);
    }

    void Append(std::string_view text, std::string icon = "")
    {
        if (text.empty())
            return;
        // Runs are never empty and follow each other without gaps, which lets LinkAt take the
        // first run that ends past an index. Later tags are applied last, so the inner of two
        // colours wins.
        RichText::Run run{.begin = static_cast<int>(result.plain.size()), .size = baseSize, .icon = std::move(icon)};
        for (const OpenTag& tag : open)
            tag.change(run);
        result.plain += text;
        run.end = static_cast<int>(result.plain.size());
        result.runs.push_back(std::move(run));
    }

    /// Marks the tags that a style opened, which close with it. No tag can have this name.
    static inline const std::string kInStyle = "in style";

    float baseSize;
    // Held by reference, so it must outlive the parser.
    const TagVocabulary& vocabulary;
    std::vector<OpenTag> open;
};

} // namespace

RichText RichText::Parse(std::string_view text, float baseSize, const TagVocabulary& vocabulary)
{
    Parser parser(baseSize, vocabulary);
    // Repaired first: in valid UTF-8 the bytes of `<` and `>` never occur inside a longer
    // character, so cutting there splits none.
    parser.Read(ValidUtf8(text));
    return std::move(parser.result);
}

int RichText::CharacterCount() const
{
    // Counts code points, not bytes, so an icon's three-byte placeholder is one.
    return static_cast<int>(g_utf8_strlen(plain.c_str(), -1));
}

} // namespace engine
