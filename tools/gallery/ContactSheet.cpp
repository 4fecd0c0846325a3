/*
 * Lays captioned pictures out in a grid on one opaque, paper-coloured image. Compose fills the
 * sheet with paper, then goes through the cells in order and has Paste blend in each picture and,
 * under it, its caption as drawn by Lettered. Paste counts on four bytes to a pixel, rows without
 * gaps, and colours already multiplied by their alpha.
 */
#include "gallery/ContactSheet.h"

#include "engine/text/TextLayout.h"

#include <array>

namespace gallery {

namespace {

using engine::Image;
using engine::Int2;

constexpr std::array<std::uint8_t, 4> kPaper{0xf3, 0xe2, 0xcc, 0xff};
constexpr engine::Color kInk = engine::Color::Hex(0x5b4636);
constexpr int kCaptionHeight = 26;

Image Lettered(const std::string& caption, Int2 box)
{
    const engine::TextStyle style{.boldFont = "Quicksand", .size = 16, .bold = true, .wrap = false};
    const engine::TextLayout layout(engine::RichText::Parse(caption, style.size, {}), style, "en", box);
    return layout.Rasterize(1, {.color = kInk});
}

/// Lays `picture` over the middle of a box on the sheet.
void Paste(Image& sheet, const Image& picture, Int2 corner, Int2 box)
{
    const Int2 size(picture.width, picture.height);
    // The smaller extent wins on each axis by itself, so one axis may be cut while the other is
    // centred. A 400 by 200 picture in a 300 by 300 box shows 300 by 200, read from (50, 0) and
    // put 50 below the box's corner.
    const Int2 shown = glm::min(size, box);
    const Int2 from = (size - shown) / 2;
    const Int2 to = corner + (box - shown) / 2;
    for (int y = 0; y < shown.y; ++y) {
        auto in = picture.pixels.begin() + 4L * ((from.y + y) * picture.width + from.x);
        auto out = sheet.pixels.begin() + 4L * ((to.y + y) * sheet.width + to.x);
        // Only the three colour channels are written, so the sheet keeps its full alpha. A source
        // of 100 with alpha 128 over paper of 243 gives 100 + 243 * 127 / 255 = 221.
        for (int x = 0; x < shown.x; ++x, in += 4, out += 4)
            for (int channel = 0; channel < 3; ++channel)
                out[channel] =
                    static_cast<std::uint8_t>(std::min(255, in[channel] + out[channel] * (255 - in[3]) / 255));
    }
}

} // namespace

Image ContactSheet::Compose() const
{
    const int count = static_cast<int>(cells.size());
    const Int2 captionBox(framing.size.x, kCaptionHeight);
    const Int2 pitch = framing.size + Int2(0, kCaptionHeight);
    // The division rounds up: 7 cells in 6 columns need (7 + 5) / 6 = 2 rows. With no cells it
    // gives 0, and the maximum keeps one blank row.
    Image sheet{columns * pitch.x, std::max(1, (count + columns - 1) / columns) * pitch.y};
    for (int pixel = 0; pixel < sheet.width * sheet.height; ++pixel)
        sheet.pixels.insert(sheet.pixels.end(), kPaper.begin(), kPaper.end());
    for (int i = 0; i < count; ++i) {
        // With 6 columns, cell 7 lands in column 1 of row 1, one pitch right and one down.
        const Int2 corner = Int2(i % columns, i / columns) * pitch;
        Paste(sheet, cells[i].picture, corner, framing.size);
        Paste(sheet, Lettered(cells[i].caption, captionBox), corner + Int2(0, framing.size.y), captionBox);
    }
    return sheet;
}

} // namespace gallery
