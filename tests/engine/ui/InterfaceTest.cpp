/*
 * Builds small interfaces from widgets and checks where things land on the screen, what a ray or a
 * click reaches, how the controls answer and what is recorded for painting. Most tests share a
 * fixture with a host, a screen canvas and a click counter; they drive the host with simulated
 * input and time, then read the widgets back. Several tests of lazy sprites count how often a
 * picture is made, and those of painting read the recorded list or a screenshot.
 */
#include "engine/ui/Interface.h"

#include "engine/core/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Attractor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "engine/ui/PaintList.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes 2D and 3D points alike, as only x and y are compared, and allows a tenth of a pixel for
// rounding.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1F;
}

/// A grey picture made on demand, which counts each time it is made.
Sprite CountedPicture(int& made, int width, int height)
{
    // The counter is captured by reference, so it must outlive the sprite's last request for
    // pixels.
    return Sprite::Lazy([&made, width, height] {
        ++made;
        return std::make_shared<Image>(width, height, std::vector<std::uint8_t>(std::size_t(4) * width * height, 200));
    });
}

// The area is in screen pixels with y growing upward, so min is the lower left corner and max the
// upper right. The tests below rely on this when they pick a corner to click or to compare.
Area AreaOf(Widget widget)
{
    return widget.Get<Rect>().ScreenArea();
}

class InterfaceTest : public testing::Test {
protected:
    Widget Counted(Widget button)
    {
        // Every button passed through here adds to the same counter, so a test can tell how many
        // clicks got through but not which button took them.
        button.Get<Button>().OnClick.Subscribe(&host.Root(), [this] { ++clicks; });
        return button;
    }

    // Must stay above the canvas: members are initialised in the order they are declared, and the
    // canvas is made under the host's root.
    support::TestHost host;
    Widget canvas = Widget::ScreenCanvas(host.Root(), "Canvas");
    int clicks = 0;
};

TEST_F(InterfaceTest, AnchoredElementsKeepTheirCornerAtAnyWindowShape)
{
    // Each of the three windows is drawn at half scale, as widening or heightening one side alone
    // does not enlarge the interface. The card's 200 by 100 units thus cover 100 by 50 pixels, and
    // its offset of 20 and 10 becomes 10 and 5.
    const Widget card = canvas.AddCard().Size(200, 100).At(Anchor::TopRight, -20, -10);
    for (const Int2& size : {Int2(960, 540), Int2(2000, 540), Int2(960, 1000)}) {
        Screen::Get().Resize(size);
        EXPECT_THAT(AreaOf(card).max, IsAt(size.x - 10, size.y - 5));
        EXPECT_THAT(AreaOf(card).Size(), IsAt(100, 50));
    }
    // The parent is turned by 30 degrees, so setting a screen position has to be carried back
    // through that turn to read the same afterwards.
    const Widget child = card.Turned(30).AddGroup();
    child.Get<Rect>().SetScreenPosition({123, 456});
    EXPECT_THAT(child.Get<Rect>().ScreenPosition(), IsAt(123, 456));
}

TEST_F(InterfaceTest, LayoutsFitTheirActiveChildrenAndShareWhatIsLeft)
{
    // The width is 5 + 100 + 10 + 50 + 5 = 170 and the height 5 + 40 + 5 = 50. The hidden child
    // adds neither its size nor a gap.
    const Widget row = canvas.AddRow(10).Padding(5).At(Anchor::BottomLeft);
    row.AddGroup().Size(100, 40);
    row.AddGroup().Size(500, 500).Hidden();
    const Widget last = row.AddGroup().Size(50, 20);
    EXPECT_THAT(AreaOf(row).max, IsAt(170, 50));
    // The growing child takes what the fixed width leaves: from 5 + 100 + 10 = 115 to 400 - 5 =
    // 395. Its height stays 20, centred in the 40 between the paddings, hence 15 to 35.
    last.Grow();
    row.Width(400);
    EXPECT_THAT(AreaOf(last).min, IsAt(115, 15));
    EXPECT_THAT(AreaOf(last).max, IsAt(395, 35));

    // Three cells with two gaps fill the width exactly, 3 × 100 + 2 × 10 = 320, so the fourth
    // child starts a second row and the height is 50 + 10 + 50 = 110.
    const Widget grid = canvas.AddGroup().Width(320).Grid({100, 50}, 10);
    for (int i = 0; i < 4; ++i)
        grid.AddGroup();
    EXPECT_THAT(AreaOf(grid).Size(), IsAt(320, 110));
}

TEST_F(InterfaceTest, TheLongestTextInARowWrapsAndMakesTheRowTaller)
{
    const Widget row = canvas.AddRow().Width(300);
    Label& task = row.AddText("Put the books back on the shelf").Get<Label>();
    Label& count = row.AddText("7 / 12").Get<Label>();
    ASSERT_GT(task.Lines().size(), 1U);
    EXPECT_EQ(count.Lines().size(), 1U);
    // Lines run downward while y grows upward, so the first top minus the last bottom is the
    // height of the whole text, which the row must match.
    EXPECT_NEAR(task.Lines().front().top - task.Lines().back().bottom, AreaOf(row).Size().y, 0.5F);
}

TEST_F(InterfaceTest, TextNeverLeavesItsBox)
{
    // Each text strains the box in its own way: a single word too long for a line, too many lines,
    // a sentence without spaces, and letters far larger than the box.
    for (const char* text : {"Zimmerpflanzenbewässerungsanlagenbedienungsanleitung", "one\ntwo\nthree\nfour",
                             "どの植物にも、ちょうどよい日当たりと少しの水が必要です。", "<size=300>Big"}) {
        for (const TextLine& line : canvas.AddText(text).Size(160, 60).Centered().Get<Label>().Lines()) {
            // Line positions are measured from the centre of the box, so its 160 by 60 units reach
            // 80 to each side and 30 up and down; one more unit is allowed for rounding.
            EXPECT_TRUE(line.left > -81 && line.left + line.width < 81) << text;
            EXPECT_TRUE(line.top < 31 && line.bottom > -31) << text;
        }
    }
}

TEST_F(InterfaceTest, FindsTheLinkUnderThePointerAndRefusesPathsAsSprites)
{
    const Widget text = canvas.AddText("plain words\n<link=shop>a link</link><sprite=../icons/coin>");
    Label& label = text.Get<Label>();
    // The link is on the lower line, so it lies near min. Near max is the upper line, and the
    // third point is on the link's line but past its end, since the upper line is the wider one.
    const Area area = AreaOf(text);
    EXPECT_EQ(label.LinkAt(area.min + 10.0F), "shop");
    EXPECT_FALSE(label.LinkAt(area.max - 10.0F));
    EXPECT_FALSE(label.LinkAt({area.max.x - 5, area.min.y + 10}));
    // The count is 11 for the first line, 1 for the line break and 6 for the link's words; the
    // sprite named by a path adds nothing.
    EXPECT_EQ(label.CharacterCount(), 18);
}

TEST_F(InterfaceTest, RaysHitTopmostFirstAndMissWhatIsClippedHiddenOrFaded)
{
    // The higher order puts this small card over the main canvas although both cover the centre of
    // the screen.
    const Widget top = Widget::ScreenCanvas(canvas.entity(), "Top", 1).AddCard().Size(10, 10);
    const Widget frame = canvas.AddCard().Size(100, 100).Clipped();
    const Widget inside = frame.AddCard().Size(400, 400);
    // These two fill the whole canvas and come last, so either would be hit first if being hidden
    // or fully faded did not rule it out.
    canvas.AddCard().Fill().Hidden();
    canvas.AddCard().Fill().Alpha(0);
    EXPECT_THAT(Interface::Get().Raycast({960, 540}), ElementsAre(&top.entity(), &inside.entity(), &frame.entity()));
    // This point is 100 pixels right of the centre: within the inner card, which reaches 200, but
    // outside the clipping frame, which reaches only 50.
    EXPECT_THAT(Interface::Get().Raycast({1060, 540}), IsEmpty());
}

TEST_F(InterfaceTest, AWorldCanvasFollowsItsEntityAndIsGoneBehindTheCamera)
{
    const Camera& camera = host.Root().AddChild("Camera").Add<Camera>();
    const Widget sign = Widget::WorldCanvas(host.Root(), "Sign").Size(100, 100).BlocksPointer();
    sign.entity().SetPosition({1, 2, 30});
    const Vec3 expected = camera.WorldToScreen({1, 2, 30});
    // The sign keeps 100 pixels for its 100 units at a depth of 30, so its corner is 50 from the
    // projected point on both axes.
    EXPECT_THAT(AreaOf(sign).max, IsAt(expected.x + 50, expected.y + 50));
    // The ray goes through the centre, where dividing by a negative depth would also put a point
    // straight behind the camera, so the canvas has to be dropped for its depth.
    sign.entity().SetPosition({0, 0, -30});
    EXPECT_THAT(Interface::Get().Raycast({960, 540}), IsEmpty());
}

TEST_F(InterfaceTest, WhereWorldCanvasesMeetTheNearerIsOnTopAndTheScreenOverBoth)
{
    Camera& camera = host.Root().AddChild("Camera").Add<Camera>();
    const auto sign = [&](const char* name, float depth) {
        const Widget made = Widget::WorldCanvas(host.Root(), name).Size(100, 100).BlocksPointer();
        made.entity().SetPosition({0, 0, depth});
        return &made.entity();
    };
    // Made nearest first, so that the order they were made in would put the farthest on top.
    Entity* near = sign("Near", 20);
    Entity* middle = sign("Middle", 30);
    Entity* far = sign("Far", 40);
    // Even an order of -10 keeps a screen canvas above world canvases, so it is the first hit
    // throughout, and the later comparisons skip one element.
    const Widget overlay = Widget::ScreenCanvas(host.Root(), "Overlay", -10).AddPanel().Size(50, 50).BlocksPointer();
    const Vec2 centre(camera.WorldToScreen({0, 0, 30}));
    const std::vector<Entity*> hits = Interface::Get().Raycast(centre);
    ASSERT_EQ(hits.size(), 4U);
    EXPECT_EQ(hits[0], &overlay.entity());
    EXPECT_THAT(std::vector(hits.begin() + 1, hits.end()), ElementsAre(near, middle, far));

    // Seen from the other side, the order turns round.
    camera.entity().SetPosition({0, 0, 60});
    // From 60, looking back, the signs at 40, 30 and 20 are 20, 30 and 40 away, which reverses
    // their order.
    camera.entity().SetEuler({0, 180, 0});
    const std::vector<Entity*> turned = Interface::Get().Raycast(Vec2(camera.WorldToScreen({0, 0, 30})));
    ASSERT_EQ(turned.size(), 4U);
    EXPECT_THAT(std::vector(turned.begin() + 1, turned.end()), ElementsAre(far, middle, near));

    // A label that floats over a thing goes by the thing: this one is the nearest, but its thing is the farthest.
    camera.entity().SetPosition(Vec3(0));
    camera.entity().SetEuler(Vec3(0));
    Entity* label = sign("Label", 15);
    // Only the ranking follows the other entity, now at a depth of 50. The label is still drawn at
    // its own place, so the ray through the centre hits it, but last.
    label->Get<Canvas>().depthOf = host.Root().AddChild("Thing");
    label->Get<Canvas>().depthOf->SetPosition({0, -5, 50});
    const std::vector<Entity*> labelled = Interface::Get().Raycast(centre);
    ASSERT_EQ(labelled.size(), 5U);
    EXPECT_THAT(std::vector(labelled.begin() + 1, labelled.end()), ElementsAre(near, middle, far, label));
}

TEST_F(InterfaceTest, AButtonTakesLeftClicksOnlyWhileInteractableAndUncovered)
{
    // Of the four clicks only the first counts: the second uses the right button, the third finds
    // the button not interactable, and the fourth comes after a window has been added over it.
    const Widget button = Counted(canvas.AddButton("Go").At(Anchor::TopLeft));
    const Vec2 at = AreaOf(button).Center();
    host.input.Click(at);
    host.input.Click(at, Key::MouseRight);
    button.Get<Button>().interactable = false;
    host.input.Click(at);
    button.Get<Button>().interactable = true;
    canvas.AddWindow("Window", "Title");
    host.input.Click(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ClonedControlsWorkOnTheirOwnParts)
{
    const Widget original = canvas.AddColumn().Hidden();
    original.AddSlider();
    original.AddToggle();
    const Widget clone(original.entity().Spawn());
    const Area slider = AreaOf(Widget(clone.Get<Slider>().entity()));
    // The drag ends 300 pixels beyond the slider's corner, so a value of exactly 1 also shows that
    // it is held to its range.
    host.input.Drag(slider.Center(), slider.max + 300.0F);
    host.input.Click(AreaOf(Widget(clone.Get<Toggle>().entity())).Center());
    EXPECT_EQ(clone.Get<Slider>().Value(), 1);
    EXPECT_TRUE(clone.Get<Toggle>().IsOn());
    // Had the clone kept a pointer to the original's handle, the drag would have moved this one.
    EXPECT_EQ(original.Get<Slider>().handle->anchorMin.x, 0);
}

TEST_F(InterfaceTest, DraggingAListScrollsItWithinItsRangeAndClicksNothing)
{
    const Widget view = canvas.AddScrollColumn(300, 300);
    for (int i = 0; i < 10; ++i)
        Counted(view.Content().AddButton("Item"));
    ScrollView& scroll = view.Get<ScrollView>();
    // The content follows the pointer 100 pixels upward, so the offset comes to about 100. The
    // drag runs over the buttons, yet none may count it as a click.
    host.input.Drag({960, 540}, {960, 640});
    EXPECT_GE(scroll.Offset(), 99);
    EXPECT_EQ(clicks, 0);
    // Scrolls back much further than the drag went, so the offset has to stop at 0 and not go
    // below it.
    host.input.Wheel(50);
    host.Wait(1);
    EXPECT_EQ(scroll.Offset(), 0);

    const Widget last(view.Content().entity().Child(9));
    scroll.Reveal(last.entity());
    // Revealing the last of the ten items brings its lower edge level with the view's lower edge.
    EXPECT_NEAR(AreaOf(last).min.y, AreaOf(view).min.y, 0.1F);
}

TEST_F(InterfaceTest, ADropdownOpensOnTheScreenAndClosesOnAChoiceOrAClickElsewhere)
{
    const Widget box = canvas.AddDropdown({"One", "Two", "Three"}).At(Anchor::Bottom);
    Dropdown& dropdown = box.Get<Dropdown>();
    host.input.Click(AreaOf(box).Center());
    host.Wait(0.3F);
    // Must stop the test here if no list is open, as the next step dereferences it.
    ASSERT_TRUE(dropdown.List());
    // Options are numbered from 0, so Option2 is the third entry, and choosing it leaves the value
    // at 2.
    host.input.Click(AreaOf(Widget(*dropdown.List()->FindDescendant("Option2"))).Center());
    EXPECT_EQ(dropdown.caption->text, "Three");
    EXPECT_FALSE(dropdown.List());

    dropdown.Press();
    // The point is far from the box at the bottom of the screen, so this closes the list without
    // choosing and the value stays as it was.
    host.input.Click({5, 1000});
    EXPECT_FALSE(dropdown.List());
    EXPECT_EQ(dropdown.Value(), 2);

    // An entry under the pointer lights up where it stands, and each shows in its own language.
    dropdown.optionLanguages = {"en", "ja"};
    dropdown.Press();
    host.Wait(0.3F);
    const Widget second(*dropdown.List()->FindDescendant("Option1"));
    host.input.MoveMouse(AreaOf(second).Center());
    host.Wait(0.5F);
    EXPECT_EQ(second.Get<Rect>().zoom, 1);
    EXPECT_NE(second.Get<Rect>().tint, Color());
    EXPECT_EQ(second.entity().FindInChildren<Label>()->language, "ja");
    EXPECT_EQ(dropdown.List()->FindDescendant("Option2")->FindInChildren<Label>()->language, "");
}

TEST_F(InterfaceTest, AnAttractorReportsEachAttachedParticleOnce)
{
    Attractor& attractor = canvas.AddGroup().At(Anchor::TopLeft).Add<Attractor>();
    int arrivals = 0;
    attractor.OnArrived.Subscribe(&host.Root(), [&] { ++arrivals; });
    InterfaceParticles& pulled = canvas.AddParticles("coin").Get<InterfaceParticles>();
    InterfaceParticles& loose = canvas.AddParticles("coin").Get<InterfaceParticles>();
    // Only one of the two sources is attached, so of the eight particles emitted five are
    // reported. All eight must be gone by the end.
    attractor.Attach(pulled);
    pulled.Emit(5);
    loose.Emit(3);
    host.Wait(3);
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(pulled.Count() + loose.Count(), 0);
}

TEST_F(InterfaceTest, ALazySpriteIsAskedForOnceAndOnlyWhenInSight)
{
    int asked = 0;
    const Widget view = canvas.AddScrollRow(100, 100);
    // Each picture is 400 units wide in a view of 100, so the second starts outside it. Recording
    // twice therefore asks for one picture once, while a step alone asks for none.
    for (int i = 0; i < 2; ++i)
        view.Content().AddPicture(CountedPicture(asked, 1, 1), 400, 50);
    host.Step();
    EXPECT_EQ(asked, 0);
    PaintList list;
    Interface::Get().Record(list);
    Interface::Get().Record(list);
    EXPECT_EQ(asked, 1);
}

TEST_F(InterfaceTest, APictureNotMadeYetShowsASoftShadeInItsPlaceAndNeverABlankBlock)
{
    bool ready = false;
    // The flag is read at each request, so the test can switch between a picture that is there and
    // one that is still awaited, for which null is returned.
    const Sprite sprite = Sprite::Lazy([&]() -> std::shared_ptr<const Image> {
        return ready ? std::make_shared<Image>(8, 8, std::vector<std::uint8_t>(4 * 8 * 8, 200)) : nullptr;
    });
    const Widget picture = canvas.AddPicture(sprite, 100, 100);
    host.Step();
    // The strongest colour drawn without a texture, and whether the picture itself is drawn.
    const auto drawn = [] {
        PaintList list;
        Interface::Get().Record(list);
        float plainest = 0;
        bool textured = false;
        for (const PaintList::Batch& batch : list.Batches()) {
            textured |= batch.image != nullptr;
            // Vertices are reached through the index list, so only those that this batch draws are
            // looked at.
            for (int index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; ++index)
                if (!batch.image)
                    plainest = std::max(plainest, list.Vertices().at(list.Indices().at(index)).color.a);
        }
        return std::pair(plainest, textured);
    };
    const auto waits = [&](const char* when) {
        const auto [plainest, textured] = drawn();
        // Something must mark the place, hence above 0, but faintly, hence below 0.3.
        EXPECT_GT(plainest, 0) << when;
        EXPECT_LT(plainest, 0.3F) << when;
        EXPECT_FALSE(textured) << when;
    };
    waits("before it is first made");
    ready = true;
    EXPECT_TRUE(drawn().second);

    // Let go once out of sight, it comes back while it cannot be made again at once.
    picture.entity().SetActive(false);
    // A step with the picture inactive comes before Forget, so that nothing on the screen still
    // holds its pixels and the next request really has to make them again.
    host.Step();
    sprite.Forget();
    ready = false;
    picture.entity().SetActive(true);
    host.Step();
    waits("once let go");
}

TEST_F(InterfaceTest, ALazySpriteIsKeptAtTheSizeItIsDrawnFromAndMadeAgainWhenDrawnLargerOrLetGo)
{
    int asked = 0;
    const Sprite sprite = CountedPicture(asked, 384, 384);
    const auto widthDrawnAt = [&](int pixels) { return sprite.Pixels(Int2(pixels))->width; };
    // Whole in the frame it is made, for everything that draws it then: a thumbnail and a large picture.
    EXPECT_EQ(widthDrawnAt(30), 384);
    EXPECT_EQ(widthDrawnAt(100), 384);
    // The reduction happens between frames: within the first one both sizes still got the full
    // 384.
    host.Step();
    // Then only as fine as the largest of them needs, as the interface would have halved it twice.
    EXPECT_EQ(widthDrawnAt(100), 96);
    // The largest drawing was 100 wide, so 384 was halved to 192 and then 96. The smaller drawing
    // shares that copy and does not have the picture made again.
    EXPECT_EQ(widthDrawnAt(30), 96);
    EXPECT_EQ(sprite.NaturalSize(), Vec2(384));
    EXPECT_EQ(asked, 1);
    // Drawn larger, it is made again.
    EXPECT_EQ(widthDrawnAt(300), 384);
    EXPECT_EQ(asked, 2);

    // Let go while something still shows it, it is kept; once nothing does, it is made anew.
    std::shared_ptr<const Image> shown = sprite.Pixels(Int2(300));
    sprite.Forget();
    EXPECT_EQ(sprite.Pixels(Int2(300)), shown);
    sprite.Forget();
    // Forget was called while this pointer still held the picture; giving up that last hold is
    // what lets it go, so the next drawing raises the count to 3.
    shown.reset();
    EXPECT_EQ(widthDrawnAt(300), 384);
    EXPECT_EQ(asked, 3);
}

// A picture kept beyond one game, as a plant's is, is made again in the next: what an earlier game drew must not change
// what a later one shows, or when, so that the order in which games run never changes a result.
TEST(LazySprite, IsMadeAnewInEachGame)
{
    int asked = 0;
    const Sprite sprite = CountedPicture(asked, 64, 32);
    for (int game = 1; game <= 2; ++game) {
        // The host lives for one round only while the sprite outlives both, so each round is a new
        // game for the same sprite.
        const support::TestHost host;
        EXPECT_EQ(asked, game - 1);
        // The natural size is known only from the picture itself, so asking for it makes the
        // picture.
        EXPECT_EQ(sprite.NaturalSize(), Vec2(64, 32));
        EXPECT_EQ(asked, game) << "a picture from the game before was shown in game " << game;
    }
}

/// What the list shows on the screen: the bounds of its triangles, each batch cut to its clip.
Area Shown(const PaintList& list)
{
    // Starts inside out so that the first point sets both corners. A list that shows nothing
    // returns it in this state.
    Area shown{Vec2(1e9F), Vec2(-1e9F)};
    for (const PaintList::Batch& batch : list.Batches())
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const PaintList::Vertex& vertex = list.Vertices()[list.Indices()[i]];
            // Faint vertices are left out, so that soft edges do not widen the bounds.
            if (vertex.color.a < 0.5F)
                continue;
            const Vec2 point = glm::clamp(vertex.position, batch.clip.min, batch.clip.max);
            shown = {glm::min(shown.min, point), glm::max(shown.max, point)};
        }
    return shown;
}

TEST_F(InterfaceTest, ABarIsItsWholeRoundedShapeCutOffSoThatItsFirstSliverIsFullHeight)
{
    const Widget bar = canvas.AddPanel("bar").Size(300, 80).At(Anchor::BottomLeft);
    const Area whole = AreaOf(bar);
    // At 0.02 only 6 of the 300 units are shown, and even this sliver must have the bar's full
    // height.
    for (const float fill : {0.02F, 0.3F, 1.0F}) {
        bar.Get<Panel>().fill = fill;
        PaintList list;
        Interface::Get().Record(list);
        const Area shown = Shown(list);
        EXPECT_NEAR(shown.Size().x, whole.Size().x * fill, 1.5F) << fill;
        EXPECT_NEAR(shown.Size().y, whole.Size().y, 1.5F) << fill;
    }
}

TEST(ScrollFades, TheContentFadesTowardAnEndOnlyWhileMoreOfItLiesBeyondThatEnd)
{
    support::TestHost host(support::Drawing::On);
    Screen::Get().Resize({960, 540});
    const Widget canvas = Widget::ScreenCanvas(host.Root(), "Canvas");
    canvas.AddPanel().Tint(Color(0, 0, 0)).Fill();
    const Widget view = canvas.AddScrollRow(1200, 200, 0);
    view.Content().AddPanel().Tint(Color(1, 1, 1)).Size(3000, 150);
    ScrollView& scroll = view.Get<ScrollView>();
    const Area area = AreaOf(view);
    // The red of the pixel that lies so many units from the view's left side, along its middle.
    const auto redAt = [&](const Image& image, float x) {
        // Turns units into pixels by the view's real width, as the window is half size here. Image
        // rows run from the top while y grows upward, so the row is flipped; with four bytes a
        // pixel, the first is red.
        const Int2 pixel(area.min.x + x * area.Size().x / 1200, area.Center().y);
        return image.pixels.at(4UL * ((image.height - 1 - pixel.y) * image.width + pixel.x));
    };

    struct Case {
        float fadeLength;
        float offset; ///< A share of the range.
        bool leftFaded;
        bool rightFaded;
    };
    // Twenty units as a share of the range. With so little hidden on the left, the fade there is
    // still too weak to darken the pixel at 60 below half.
    const float nearStart = 20 / scroll.Range();
    for (const auto& [fadeLength, offset, leftFaded, rightFaded] :
         {Case{200, 0, false, true}, Case{200, nearStart, false, true}, Case{200, 0.5F, true, true},
          Case{200, 1, true, false}, Case{0, 0.5F, false, false}}) {
        scroll.fadeLength = fadeLength;
        scroll.SetOffset(offset * scroll.Range());
        const Image image = host.Screenshot();
        // The panel is white on black, so red tells how far it has faded. The points at 60 and
        // 1140 are both 60 units from an end, inside a fade of 200, while 600 is the middle and
        // must stay full.
        EXPECT_EQ(redAt(image, 600), 255) << offset;
        EXPECT_EQ(redAt(image, 60) < 128, leftFaded) << offset << ": " << int(redAt(image, 60));
        EXPECT_EQ(redAt(image, 1140) < 128, rightFaded) << offset << ": " << int(redAt(image, 1140));
    }
}

TEST(Icons, EveryOneDrawsSomething)
{
    // An icon passes if any channel of its 24 by 24 pixels exceeds 200, and a failure names the
    // file.
    for (const std::string& file : Content::List("art/icons", ".svg"))
        EXPECT_THAT(Sprite::Art(file).Pixels({24, 24})->pixels, testing::Contains(testing::Gt(200))) << file;
}

} // namespace
} // namespace engine
