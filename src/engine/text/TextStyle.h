#pragma once

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// Font families, the preferred first, with commas between them.
    std::string font;
    std::string boldFont;
    /// The height of an em, in reference units.
    float size = 28;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    /// Without it, only line feeds break lines.
    bool wrap = true;
    /// Extra room between lines, in ems.
    float leading = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One rendered line, in reference units.
struct TextLine {
    float left = 0;
    float width = 0;
    float top = 0;
    float bottom = 0;
};

} // namespace engine
