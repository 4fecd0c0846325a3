#include "engine/text/TextLayout.h"

#include "engine/text/CairoSheet.h"
#include "engine/text/GlibPointer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In ems. Fixed, so that a line is as tall in Thai or Japanese as in English.
constexpr float kLineHeight = 1.28F;
/// An icon's side, and how far it reaches below the baseline, in ems.
constexpr float kIconSize = 1.15F;
constexpr float kIconDescent = 0.22F;
/// Each try at fitting sets the text this much smaller than the last.
constexpr float kShrinkStep = 0.94F;
/// Below this, breaking a long word reads better than smaller letters.
constexpr float kSmallestWholeWords = 0.55F;
constexpr float kSmallestShrink = 0.1F;
/// Reference units by which the text may outgrow its box, so that rounding never breaks a line that fits.
constexpr float kSlack = 0.5F;
/// A box at least this wide gives nothing to wrap to.
constexpr float kWidestLine = 100000;

/// Holds the letters on either side together on one line, unless the word is too long for any line. It is not drawn
/// and takes no room.
constexpr std::string_view kWordJoiner = "\u2060";

/// The text as the shaper gets it, and where each byte of the plain text is in it (and its end).
struct JoinedText {
    std::string text;
    std::vector<int> offsets;
};

struct Letter {
    gunichar code;
    int byte;
    /// Whether the line-breaking rules let a line break before it.
    bool breakable;
    bool tied = false;
};

bool IsSpace(const Letter& letter)
{
    return g_unichar_isspace(letter.code);
}

bool IsHangul(const Letter& letter)
{
    return g_unichar_get_script(letter.code) == G_UNICODE_SCRIPT_HANGUL;
}

bool IsPunctuation(const Letter& letter)
{
    constexpr GUnicodeType kPunctuation[] = {G_UNICODE_CONNECT_PUNCTUATION, G_UNICODE_DASH_PUNCTUATION,
                                             G_UNICODE_OPEN_PUNCTUATION,    G_UNICODE_CLOSE_PUNCTUATION,
                                             G_UNICODE_FINAL_PUNCTUATION,   G_UNICODE_INITIAL_PUNCTUATION,
                                             G_UNICODE_OTHER_PUNCTUATION};
    return std::ranges::find(kPunctuation, g_unichar_type(letter.code)) != std::end(kPunctuation);
}

std::vector<Letter> Letters(const std::string& plain, PangoLanguage* language)
{
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(plain.c_str(), -1) + 1);
    pango_get_log_attrs(plain.c_str(), static_cast<int>(plain.size()), -1, language, breaks.data(),
                        static_cast<int>(breaks.size()));
    std::vector<Letter> letters;
    for (const char* at = plain.c_str(); *at != 0; at = g_utf8_next_char(at))
        letters.push_back(
            {g_utf8_get_char(at), static_cast<int>(at - plain.c_str()), breaks[letters.size()].is_line_break != 0});
    return letters;
}

/// Korean keeps each word whole and breaks lines only at spaces and after punctuation, though the line-breaking rules
/// allow a break between any two of its syllables, as between any two characters of Chinese or Japanese.
void TieKoreanWords(std::vector<Letter>& letters)
{
    for (auto word = std::ranges::find_if_not(letters, IsSpace); word != letters.end();) {
        const auto end = std::find_if(word, letters.end(), IsSpace);
        if (std::any_of(word, end, IsHangul))
            for (auto letter = word + 1; letter < end; ++letter)
                letter->tied = letter->breakable && !IsPunctuation(letter[-1]);
        word = std::find_if_not(end, letters.end(), IsSpace);
    }
}

JoinedText JoinKoreanWords(const std::string& plain, PangoLanguage* language)
{
    std::vector<Letter> letters = Letters(plain, language);
    TieKoreanWords(letters);
    letters.push_back({.byte = static_cast<int>(plain.size())});
    JoinedText joined{.offsets = std::vector<int>(plain.size() + 1)};
    for (auto letter = letters.begin(); letter + 1 < letters.end(); ++letter) {
        if (letter->tied)
            joined.text += kWordJoiner;
        for (int byte = letter->byte; byte < letter[1].byte; ++byte) {
            joined.offsets[byte] = static_cast<int>(joined.text.size());
            joined.text += plain[byte];
        }
    }
    joined.offsets.back() = static_cast<int>(joined.text.size());
    return joined;
}

int ToPango(float units)
{
    return pango_units_from_double(units);
}

float FromPango(int units)
{
    return static_cast<float>(pango_units_to_double(units));
}

GlibPointer<PangoLayout> NewLayout(const TextStyle& style, const std::string& language)
{
    const GlibPointer<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    // Without hinting, one layout holds at every scale.
    pango_context_set_round_glyph_positions(context.get(), false);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    GlibPointer<PangoLayout> layout(pango_layout_new(context.get()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, (style.bold ? style.boldFont : style.font).c_str());
    pango_font_description_set_absolute_size(font, ToPango(style.size));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(style.align)]);
    pango_layout_set_spacing(layout.get(), ToPango(style.leading * style.size));
    return layout;
}

void SetText(PangoLayout* layout, const RichText& text, const TextStyle& style, const JoinedText& joined,
             PangoLanguage* language)
{
    PangoAttrList* attributes = pango_attr_list_new();
    // The label's own language, for the shapes of its glyphs and where its lines may break.
    pango_attr_list_insert(attributes, pango_attr_language_new(language));
    for (const RichText::Run& run : text.runs) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = joined.offsets[run.begin];
            attribute->end_index = joined.offsets[run.end];
            pango_attr_list_insert(attributes, attribute);
        };
        const auto channel = [](float value) { return static_cast<guint16>(Clamp01(value) * 0xffff); };
        add(pango_attr_size_new_absolute(ToPango(run.size)));
        add(pango_attr_line_height_new_absolute(ToPango(run.size * kLineHeight)));
        add(pango_attr_insert_hyphens_new(false));
        if (run.bold) {
            add(pango_attr_family_new(style.boldFont.c_str()));
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        }
        if (run.italic)
            add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (run.underlined)
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (run.struck)
            add(pango_attr_strikethrough_new(true));
        // A name breaks nowhere inside, though a script such as Japanese or Thai would allow it.
        if (run.whole)
            add(pango_attr_allow_breaks_new(false));
        if (run.color) {
            add(pango_attr_foreground_new(channel(run.color->r), channel(run.color->g), channel(run.color->b)));
            // Pango reads an alpha of 0 as none given.
            add(pango_attr_foreground_alpha_new(std::max<guint16>(channel(run.color->a), 1)));
        }
        if (!run.icon.empty()) {
            const int side = ToPango(run.size * kIconSize);
            const PangoRectangle box{0, ToPango(run.size * kIconDescent) - side, side, side};
            add(pango_attr_shape_new(&box, &box));
        }
    }
    pango_layout_set_text(layout, joined.text.data(), static_cast<int>(joined.text.size()));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

Vec2 Extent(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {FromPango(logical.width), FromPango(logical.height)};
}

} // namespace

struct TextLayout::Shaped {
    GlibPointer<PangoLayout> layout;
    /// Where each byte of the plain text is in the layout's, which has word joiners in Korean.
    std::vector<int> offsets;
};

TextLayout::TextLayout(RichText richText, const TextStyle& style, const std::string& language, Vec2 box)
    : text(std::move(richText)),
      characterCount(text.CharacterCount()),
      shaped(std::make_unique<Shaped>(NewLayout(style, language)))
{
    PangoLanguage* pangoLanguage = pango_language_from_string(language.c_str());
    JoinedText joined = JoinKoreanWords(text.plain, pangoLanguage);
    SetText(shaped->layout.get(), text, style, joined, pangoLanguage);
    shaped->offsets = std::move(joined.offsets);
    Fit(style.wrap, glm::max(box, Vec2(1)) + kSlack);
    Survey();
}

TextLayout::~TextLayout() = default;

int TextLayout::MissingGlyphCount() const
{
    return pango_layout_get_unknown_glyphs_count(shaped->layout.get());
}

void TextLayout::Fit(bool wrap, Vec2 box)
{
    PangoLayout* layout = shaped->layout.get();
    if (!wrap || box.x >= kWidestLine) {
        const Vec2 room = box / glm::max(Extent(layout), Vec2(1));
        shrink = std::min({1.0F, room.x, room.y});
        return;
    }
    const auto fitsAt = [&](float scale) {
        shrink = scale;
        pango_layout_set_width(layout, ToPango(box.x / scale));
        return glm::all(glm::lessThanEqual(Extent(layout) * scale, box));
    };
    for (float scale = 1; scale >= kSmallestWholeWords; scale *= kShrinkStep)
        if (fitsAt(scale))
            return;
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    for (float scale = 1; scale >= kSmallestShrink; scale *= kShrinkStep)
        if (fitsAt(scale))
            return;
}

void TextLayout::Survey()
{
    PangoLayout* layout = shaped->layout.get();
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    indent = FromPango(logical.x);
    size = Extent(layout) * shrink;
    overhang = shrink * FromPango(std::max({0, logical.x - ink.x, -ink.y, ink.x + ink.width - logical.x - logical.width,
                                            ink.y + ink.height - logical.height}));

    PangoLayoutIter* cursor = pango_layout_get_iter(layout);
    do {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(cursor, nullptr, &line);
        lines.push_back({(FromPango(line.x) - indent) * shrink, FromPango(line.width) * shrink,
                         FromPango(line.y) * shrink, FromPango(line.y + line.height) * shrink});
    } while (pango_layout_iter_next_line(cursor));
    pango_layout_iter_free(cursor);

    for (const RichText::Run& run : text.runs) {
        if (run.icon.empty())
            continue;
        const int character = static_cast<int>(g_utf8_strlen(text.plain.c_str(), run.begin));
        const auto [line, x] = Locate(character);
        const float side = run.size * kIconSize * shrink;
        icons.push_back(
            {run.icon, {x + side / 2, (lines[line].top + lines[line].bottom) / 2}, side, character, run.color});
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const
{
    if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y)
        return std::nullopt;
    int index = 0;
    int trailing = 0;
    if (pango_layout_xy_to_index(shaped->layout.get(), ToPango(point.x / shrink + indent), ToPango(point.y / shrink),
                                 &index, &trailing))
        for (const RichText::Run& run : text.runs)
            if (index < shaped->offsets[run.end])
                return run.link;
    return std::nullopt;
}

std::pair<int, float> TextLayout::Locate(int character) const
{
    const char* start = text.plain.c_str();
    const int index =
        shaped->offsets[g_utf8_offset_to_pointer(start, std::clamp(character, 0, characterCount)) - start];
    int line = 0;
    int x = 0;
    pango_layout_index_to_line_x(shaped->layout.get(), index, false, &line, &x);
    line = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
    return {line, lines[line].left + FromPango(x) * shrink};
}

int TextLayout::Margin(float pixelsPerUnit, const Ink& ink) const
{
    return static_cast<int>(std::ceil((overhang + ink.outlineWidth) * pixelsPerUnit)) + 1;
}

Image TextLayout::Rasterize(float pixelsPerUnit, const Ink& ink) const
{
    const int margin = Margin(pixelsPerUnit, ink);
    const CairoSheet sheet(Int2(glm::ceil(size * pixelsPerUnit)) + 2 * margin);
    cairo_t* pen = sheet.Pen();
    cairo_translate(pen, margin, margin);
    cairo_scale(pen, pixelsPerUnit * shrink, pixelsPerUnit * shrink);
    cairo_translate(pen, -indent, 0);
    if (ink.outlineWidth > 0) {
        const Color rim = ink.outlineColor;
        pango_cairo_layout_path(pen, shaped->layout.get());
        cairo_set_source_rgba(pen, rim.r, rim.g, rim.b, rim.a);
        cairo_set_line_width(pen, 2 * ink.outlineWidth);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
    }
    cairo_set_source_rgba(pen, ink.color.r, ink.color.g, ink.color.b, ink.color.a);
    cairo_move_to(pen, 0, 0);
    pango_cairo_show_layout(pen, shaped->layout.get());
    return sheet.ToImage();
}

} // namespace engine
