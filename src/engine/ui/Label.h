#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RasterScale.h"
#include "engine/ui/Visual.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

/// Rich text in the Visual's colour. It wraps to its element's width and shrinks until it fits; it is never cut.
///
/// Tags: <b> <i> <u> <s> <color=#rrggbb> (or a theme colour's name) <size=32> <size=120%> <size=+4> <style=Name>
/// <link=id>, <nobr> (kept on one line, as a name), each closed by </name>; <br>; <sprite=coin> or <sprite index=35>;
/// <noparse>. Values may be quoted. An unknown tag is shown as it stands, a stray closing tag is dropped, and bad UTF-8
/// is replaced.
class Label final : public Visual {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    std::string text;
    TextStyle style;
    Align vertical = Align::Center;
    /// Only so many characters show; they stay where they are in the whole text.
    int visibleCharacters = kAllCharacters;
    /// The language whose glyph shapes and line breaks the text takes, as "ja" or "th"; the interface's when empty.
    std::string language;
    /// A rim round the letters, for text that lies on the scene.
    float outlineWidth = 0;
    Color outlineColor;

    /// Without the tags; a sprite counts as one.
    int CharacterCount() const;
    /// The rendered lines, top first, measured from the element's pivot with y up.
    std::vector<TextLine> Lines();
    /// The id of the link at a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    /// The width of the text unwrapped, and its height when wrapped to a width.
    float PreferredWidth();
    float PreferredHeight(float width);

    void Paint(PaintList& list, Vec2 size) override;

private:
    /// The text as set into a box, kept until something that it depends on changes.
    struct Setting {
        std::string text;
        TextStyle style;
        std::string language;
        Vec2 box{0};
        std::shared_ptr<const TextLayout> layout;
    };
    struct Raster {
        std::shared_ptr<const TextLayout> layout;
        TextLayout::Ink ink;
        float scale = 0;

        friend bool operator==(const Raster&, const Raster&) = default;
    };

    /// Reuses the text as set into a `roomier` box where it fits this one too.
    const TextLayout& Set(Setting& setting, Vec2 box, const Setting* roomier) const;
    const TextLayout& Unwrapped();
    const TextLayout& Wrapped(float width);
    const TextLayout& Shown(Vec2 size);
    void PaintLetters(PaintList& list, Vec2 corner);
    void PaintIcons(PaintList& list, Vec2 corner) const;
    /// The top left corner of the text within an element of that size.
    Vec2 Corner(const TextLayout& layout, Vec2 size) const;

    Setting unwrapped;
    Setting wrapped;
    Setting shown;
    RasterScale rasterScale;
    Raster raster;
    std::shared_ptr<const Image> pixels;
};

} // namespace engine
