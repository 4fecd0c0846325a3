/*
 * Replaces matches and collects groups through RE2. A search for plain text takes the same path,
 * with the text quoted first.
 */
#include "engine/text/Pattern.h"

#include <re2/re2.h>
#include <stdexcept>

namespace engine {

struct Pattern::Compiled {
    // Latin1 makes each byte one character, so text that is not UTF-8 can be searched as well.
    explicit Compiled(const std::string& expression) : regex(expression, RE2::Latin1) {}

    RE2 regex;
};

Pattern::Pattern(const std::string& expression) : compiled(std::make_unique<Compiled>(expression))
{
    if (!compiled->regex.ok())
        throw std::invalid_argument(compiled->regex.error());
}

// Defined here because unique_ptr needs the complete Compiled to delete it.
Pattern::~Pattern() = default;

std::string Pattern::Replace(std::string text, const std::string& replacement) const
{
    // In a rewrite a backslash names a group.
    std::string rewrite;
    // Doubled, a backslash is written out as itself: `\1` becomes `\\1` and yields `\1`, not the
    // first group.
    for (const char character : replacement)
        rewrite.append(character == '\\' ? 2 : 1, character);
    RE2::GlobalReplace(&text, compiled->regex, rewrite);
    return text;
}

std::vector<std::string> Pattern::Groups(std::string_view text) const
{
    std::vector<std::string> groups;
    re2::StringPiece rest(text.data(), text.size());
    for (std::string group; RE2::FindAndConsume(&rest, compiled->regex, &group);)
        groups.push_back(group);
    return groups;
}

std::string ReplaceAll(std::string text, const std::string& wanted, const std::string& replacement)
{
    return Pattern(RE2::QuoteMeta(wanted)).Replace(std::move(text), replacement);
}

} // namespace engine
