#include "engine/ui/InterfacePainter.h"

#include "engine/render/Renderer.h"
#include "engine/ui/PaintCells.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <array>

namespace engine {
namespace {

constexpr Int2 kScreen{320, 200};

/// Each in a batch of its own, as each has its own clip.
void Card(PaintList& list, Vec2 at, Color color)
{
    list.brush.clip = {at - 1.0F, at + 101.0F};
    list.Fill({{at, at + 100.0F}, 12, color, color.Shaded(0.9F)});
}

/// A card, a badge that may move, a translucent bar, and a strip over the card that shows through a narrow clip.
PaintList Frame(Vec2 badgeAt, float barAlpha = 0.5F, bool stripFirst = false)
{
    PaintList list;
    const auto strip = [&] {
        list.brush.clip = {{100, 0}, {115, 200}};
        list.Quad({{100, 20}, {300, 60}}, Color::Hex(0xe0c040), {});
    };
    if (stripFirst)
        strip();
    Card(list, {20, 20}, Color::Hex(0xfff8ee));
    list.brush.clip = {badgeAt, badgeAt + 24.0F};
    list.Fill({{badgeAt, badgeAt + 24.0F}, 12, Color::Hex(0xd04040)});
    list.brush.clip = {{0, 150}, {320, 170}};
    list.Quad({{0, 150}, {320, 170}}, Color::Hex(0x20a060, barAlpha), {});
    if (!stripFirst)
        strip();
    return list;
}

/// The one area that a change takes.
Area ChangedArea(const PaintList& now, const PaintCells& before)
{
    const std::vector<Area> changed = PaintCells(now, kScreen).ChangedSince(before);
    EXPECT_EQ(changed.size(), 1U);
    return changed.empty() ? Area{} : changed.front();
}

TEST(PaintCells, OnlyWhatChangedIsDrawnAgain)
{
    const PaintCells before(Frame({40, 40}), kScreen);
    EXPECT_TRUE(PaintCells(Frame({40, 40}), kScreen).ChangedSince(before).empty());
    EXPECT_EQ(ChangedArea(Frame({40, 40}), PaintCells()).Size(), Vec2(kScreen));

    // The badge moves right: its old and new squares, and nothing of the bar below or the strip beside.
    const Area moved = ChangedArea(Frame({90, 40}), before);
    EXPECT_LE(moved.min.x, 40);
    EXPECT_GE(moved.max.x, 114);
    EXPECT_LE(moved.max.x, 150);
    EXPECT_LE(moved.max.y, 96);

    // Only the bar's colour changes, or two overlapping batches swap places: both show.
    const Area faded = ChangedArea(Frame({40, 40}, 0.4F), before);
    EXPECT_LE(faded.min.y, 150);
    EXPECT_GE(faded.max.y, 170);
    EXPECT_GE(faded.min.y, 96);
    EXPECT_FALSE(PaintCells(Frame({40, 40}, 0.5F, true), kScreen).ChangedSince(before).empty());

    // Both at once are two areas, and the rows of the card between them are left alone.
    const std::vector<Area> both = PaintCells(Frame({90, 40}, 0.4F), kScreen).ChangedSince(before);
    ASSERT_EQ(both.size(), 2U);
    EXPECT_LE(both[0].max.y, 96);
    EXPECT_GE(both[1].min.y, 96);
    EXPECT_GE(both[1].max.y, 170);

    // A batch whose vertices merely moved along the list, after a new one before it, has not changed.
    PaintList alone;
    Card(alone, {200, 90}, Color::Hex(0x4040d0));
    PaintList after;
    after.brush.clip = {{0, 0}, {10, 10}};
    after.Quad({{0, 0}, {10, 10}}, Color::Hex(0x101010), {});
    Card(after, {200, 90}, Color::Hex(0x4040d0));
    EXPECT_EQ(ChangedArea(after, PaintCells(alone, kScreen)).max, Vec2(32));
}

class InterfacePainterTest : public testing::Test {
protected:
    /// What the scene, empty here, shows with the layer that `painter` makes of `list` laid over it.
    Image Shown(InterfacePainter& painter, const PaintList& list)
    {
        Renderer::Get().DrawScene(surface.framebuffer, painter.Paint(list, kScreen));
        return surface.framebuffer.Read();
    }

    support::TestHost host{support::Drawing::On};
    gl::Surface surface{kScreen};
};

TEST_F(InterfacePainterTest, AFrameDrawnInPartsLooksAsIfDrawnWhole)
{
    InterfacePainter kept;
    // The fourth changes two places far apart at once.
    const std::vector<PaintList> frames{
        Frame({40, 40}), Frame({90, 40}), Frame({90, 40}, 0.2F), Frame({40, 40}, 0.6F), Frame({40, 40}, 0.6F, true),
        PaintList(),     Frame({60, 70})};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        InterfacePainter fresh;
        const Image whole = Shown(fresh, frames[i]);
        const Image inParts = Shown(kept, frames[i]);
        EXPECT_EQ(inParts.pixels, whole.pixels) << "frame " << i;
    }

    // Laid over the scene, a half-clear bar blends as it would straight on it.
    InterfacePainter none;
    const std::size_t at = (std::size_t(kScreen.y - 160) * kScreen.x + 250) * 4;
    const Image bare = Shown(none, PaintList());
    const Image shown = Shown(kept, Frame({40, 40}));
    const Color green = Color::Hex(0x20a060);
    for (int channel = 0; channel < 3; ++channel) {
        const float expected =
            0.5F * std::array{green.r, green.g, green.b}[channel] + 0.5F * bare.pixels[at + channel] / 255.0F;
        EXPECT_NEAR(shown.pixels[at + channel] / 255.0F, expected, 2 / 255.0F) << "channel " << channel;
    }
}

} // namespace
} // namespace engine
