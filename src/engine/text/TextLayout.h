#pragma once

#include "engine/core/Image.h"
#include "engine/core/Math.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <memory>

namespace engine {

/// Rich text shaped and broken into lines. Points are reference units from the top left of the text itself, y down.
class TextLayout {
public:
    struct Icon {
        std::string name;
        Vec2 center;
        float size = 0;
        int character = 0;
        std::optional<Color> color;
    };
    struct Ink {
        Color color;
        Color outlineColor;
        float outlineWidth = 0;

        friend bool operator==(const Ink&, const Ink&) = default;
    };

    /// Wraps the text to the box's width, and makes it smaller until it fits the box.
    TextLayout(RichText text, const TextStyle& style, const std::string& language, Vec2 box);
    ~TextLayout();

    Vec2 Size() const { return size; }
    int CharacterCount() const { return characterCount; }
    /// How many of its characters no installed font draws.
    int MissingGlyphCount() const;
    const std::vector<TextLine>& Lines() const { return lines; }
    /// Where the icons go; Rasterize leaves their places blank.
    const std::vector<Icon>& Icons() const { return icons; }
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// The line of that character and the x at which it begins.
    std::pair<int, float> Locate(int character) const;

    /// The room that Rasterize leaves on every side for what reaches beyond the lines, in whole pixels.
    int Margin(float pixelsPerUnit, const Ink& ink) const;
    Image Rasterize(float pixelsPerUnit, const Ink& ink) const;

private:
    struct Shaped;

    void Fit(bool wrap, Vec2 box);
    void Survey();

    RichText text;
    int characterCount;
    std::unique_ptr<Shaped> shaped;
    float shrink = 1;
    /// How far alignment has moved the widest line from the shaper's left edge, before shrinking.
    float indent = 0;
    float overhang = 0;
    Vec2 size{0};
    std::vector<TextLine> lines;
    std::vector<Icon> icons;
};

} // namespace engine
