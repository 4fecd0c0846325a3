#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A regular expression. It works on bytes, in linear time, so any text of any length is safe.
class Pattern {
public:
    /// Throws for a faulty expression.
    explicit Pattern(const std::string& expression);
    ~Pattern();

    /// Every match, left to right, gives way to `replacement` as it stands.
    std::string Replace(std::string text, const std::string& replacement) const;
    /// What the one group holds, for each match in turn.
    std::vector<std::string> Groups(std::string_view text) const;

private:
    struct Compiled;

    std::unique_ptr<Compiled> compiled;
};

/// The same for a plain text in place of an expression.
std::string ReplaceAll(std::string text, const std::string& wanted, const std::string& replacement);

} // namespace engine
