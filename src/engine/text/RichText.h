#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the values in tags stand for. Each gives nothing for a value that it does not know.
struct TagVocabulary {
    std::function<std::optional<Color>(const std::string&)> color;
    /// The opening tags of a named style.
    std::function<std::optional<std::string>(const std::string&)> style;
    /// The icon for a sprite's name or number.
    std::function<std::optional<std::string>(const std::string&)> icon;
};

/// A text with its tags worked out. Label lists the tags.
struct RichText {
    /// A stretch of `plain`, in bytes, that looks the same throughout.
    struct Run {
        int begin = 0;
        int end = 0;
        bool bold = false;
        bool italic = false;
        bool underlined = false;
        bool struck = false;
        /// Kept on one line: a name that must not be split.
        bool whole = false;
        float size = 0;
        std::optional<Color> color;
        std::optional<std::string> link;
        /// When set, the run is the one character that holds the icon's place.
        std::string icon;
    };

    /// Always valid UTF-8.
    std::string plain;
    std::vector<Run> runs;

    /// Takes any bytes at all.
    static RichText Parse(std::string_view text, float baseSize, const TagVocabulary& vocabulary);

    int CharacterCount() const;
};

} // namespace engine
