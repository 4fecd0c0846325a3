/*
 * Turns marked-up text into layouts, and the shown layout into one picture of its letters, with
 * icons drawn over it. Three settings are cached: the text unwrapped, wrapped to a width, and set
 * in the box shown; each is made again only when text, style, language or box changes. Measuring
 * uses the first two, and the third borrows their layout where it fits. The picture is made in
 * Paint, and again only when layout, ink or scale differs.
 */
#include "engine/ui/Label.h"

#include "engine/core/Content.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/VectorArt.h"

#include <algorithm>

namespace engine {
namespace {

/// Reference units within which two boxes count as one, so that no text is set again for a rounding error.
constexpr float kSlack = 0.25F;

/// Text may come from the web, so a sprite's name is never allowed to be a path.
std::optional<std::string> FindIcon(const std::string& nameOrNumber)
{
    const std::string name = Theme::Get().FindNumberedIcon(nameOrNumber).value_or(nameOrNumber);
    constexpr std::size_t kLongestName = 64;
    const bool plain = name.size() < kLongestName &&
                       name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    return plain && Content::Exists(VectorArt::IconFile(name)) ? std::optional(name) : std::nullopt;
}

RichText Parse(const std::string& text, float size)
{
    return RichText::Parse(text, size,
                           {.color = [](const std::string& name) { return Theme::Get().FindColor(name); },
                            .style = [](const std::string& name) { return Theme::Get().FindTagStyle(name); },
                            .icon = FindIcon});
}

} // namespace

int Label::CharacterCount() const
{
    // Parses the text at each call but lays nothing out, so it needs no box.
    return Parse(text, style.size).CharacterCount();
}

std::vector<TextLine> Label::Lines()
{
    Rect& rect = entity().Get<Rect>();
    const Vec2 size = rect.Size();
    const TextLayout& layout = Shown(size);
    // A layout measures downward from its top left, a Rect upward from its pivot, hence the
    // subtractions below. In a box 40 high with its pivot in the middle, text at the top has its
    // corner at 20, and a line from 0 to 30 runs from 20 to -10.
    const Vec2 corner = Corner(layout, size) - rect.pivot * size;
    std::vector<TextLine> lines;
    if (layout.CharacterCount() > 0)
        for (const TextLine& line : layout.Lines())
            lines.push_back({corner.x + line.left, line.width, corner.y - line.top, corner.y - line.bottom});
    return lines;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint)
{
    Rect& rect = entity().Get<Rect>();
    const Vec2 size = rect.Size();
    const TextLayout& layout = Shown(size);
    // The corner is taken off and y turned over, as the layout counts downward.
    return layout.LinkAt((rect.ToScreen().Undo(screenPoint) - Corner(layout, size)) * Vec2(1, -1));
}

float Label::PreferredWidth()
{
    return Unwrapped().Size().x;
}

float Label::PreferredHeight(float width)
{
    return Wrapped(width).Size().y;
}

void Label::Paint(PaintList& list, Vec2 size)
{
    if (text.empty() || color.a <= 0 || visibleCharacters <= 0)
        return;
    const TextLayout& layout = Shown(size);
    const float drawnScale = list.brush.toScreen.Scale();
    // The ink is keyed without its alpha, which is applied when the picture is drawn, so fading a
    // label does not make the picture again.
    const Raster wanted{shown.layout, {color.WithAlpha(1), outlineColor, outlineWidth}, rasterScale.Follow(drawnScale)};
    if (wanted != raster) {
        raster = wanted;
        pixels = std::make_shared<const Image>(layout.Rasterize(raster.scale, raster.ink));
    }
    Vec2 corner = Corner(layout, size);
    if (rasterScale.Matches(drawnScale))
        corner += list.SnapOffset(corner);
    PaintLetters(list, corner);
    PaintIcons(list, corner);
}

void Label::PaintLetters(PaintList& list, Vec2 corner)
{
    const TextLayout& layout = *raster.layout;
    // The picture reaches beyond the layout by this margin on each side. With the corner at 40, a
    // margin of 2 and a height of 24, it spans 18 to 42.
    const float margin = static_cast<float>(layout.Margin(raster.scale, raster.ink)) / raster.scale;
    const Vec2 extent = Vec2(pixels->width, pixels->height) / raster.scale;
    const Vec2 min{corner.x - margin, corner.y + margin - extent.y};
    const PaintList::Texture texture{pixels, {min, min + extent}};
    const Color fade = Color().WithAlpha(color.a);
    if (visibleCharacters >= layout.CharacterCount()) {
        list.Quad(texture.area, fade, texture);
        return;
    }
    // Typing uncovers the finished picture: the whole lines so far, then the start of the next.
    const auto [line, x] = layout.Locate(visibleCharacters);
    // When the third line is being typed, the first quad holds two whole lines and the second the
    // third line as far as x. On the first line `top` is the picture's own top, so the first quad
    // has no height.
    const float top = line == 0 ? texture.area.max.y : corner.y - layout.Lines()[line].top;
    list.Quad({{min.x, top}, texture.area.max}, fade, texture);
    list.Quad({{min.x, corner.y - layout.Lines()[line].bottom}, {corner.x + x, top}}, fade, texture);
}

void Label::PaintIcons(PaintList& list, Vec2 corner) const
{
    for (const TextLayout::Icon& icon : raster.layout->Icons()) {
        // Stopping here relies on the icons being in the order of their characters.
        if (icon.character >= visibleCharacters)
            break;
        const std::string file = VectorArt::IconFile(icon.name);
        // Whole pixels, at least one, so that the picture's pixels match the area drawn: 20 units
        // at a scale of 1.3 make 26.
        const float side = std::max(std::round(icon.size * raster.scale), 1.0F);
        Vec2 min = corner + icon.center * Vec2(1, -1) - icon.size / 2;
        min += list.SnapOffset(min);
        const Area area{min, min + side / raster.scale};
        // An icon of one colour takes its own colour or else the text's; others keep theirs. All
        // fade with the label.
        const Color tint = VectorArt::IsOneColorIcon(file) ? icon.color.value_or(color) : Color();
        list.Quad(area, tint.WithAlpha(color.a), {VectorArt::Rasterize(file, Int2(Vec2(side))), area});
    }
}

const TextLayout& Label::Set(Setting& setting, Vec2 box, const Setting* roomier) const
{
    const std::string& language = this->language.empty() ? Interface::Get().language : this->language;
    if (setting.layout && glm::distance(setting.box, box) < kSlack && setting.text == text && setting.style == style &&
        setting.language == language)
        return *setting.layout;
    // A layout that was given more room serves as it is if its text fits this box too. `roomier`
    // must already be set for the current text, style and language, which Shown sees to by calling
    // Wrapped first.
    const bool reusable = roomier && glm::all(glm::lessThanEqual(roomier->layout->Size(), box + kSlack));
    setting = {text, style, language, box,
               reusable ? roomier->layout
                        : std::make_shared<TextLayout>(Parse(text, style.size), style, language, box)};
    return *setting.layout;
}

const TextLayout& Label::Unwrapped()
{
    return Set(unwrapped, Vec2(Rect::kUnlimited), nullptr);
}

const TextLayout& Label::Wrapped(float width)
{
    // Text that fits the width gives back the unwrapped layout itself and leaves `wrapped`
    // untouched, perhaps out of date or empty.
    if (Unwrapped().Size().x <= width + kSlack)
        return *unwrapped.layout;
    return Set(wrapped, {width, Rect::kUnlimited}, nullptr);
}

const TextLayout& Label::Shown(Vec2 size)
{
    // Comparing addresses tells which setting Wrapped has just brought up to date; only that one
    // may be lent to `shown`.
    const bool wraps = &Wrapped(size.x) != unwrapped.layout.get();
    return Set(shown, size, wraps ? &wrapped : &unwrapped);
}

Vec2 Label::Corner(const TextLayout& layout, Vec2 size) const
{
    // Negative when the text is larger than the box, so centred text then sticks out on both
    // sides. Text of 60 by 20 centred in 100 by 40 leaves 20 at the left and 10 above, which puts
    // the corner at (20, 30).
    const Vec2 spare = size - layout.Size();
    const float left = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? spare.x : spare.x / 2;
    const float above = vertical == Align::Start ? 0 : vertical == Align::End ? spare.y : spare.y / 2;
    return {left, size.y - above};
}

} // namespace engine
