// The children that a Widget can be given.
#include "engine/ui/Dropdown.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VectorArt.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Also the size from which AddIconButton uses the theme's lip unscaled.
constexpr float kButtonHeight = 80;
constexpr float kControlHeight = 48;
constexpr float kThumbWidth = 6;

// The look is copied into the new Panel, so a later Tint or Radius changes this element and not
// the theme.
Widget Dress(Widget widget, const Theme::PanelLook& look)
{
    Panel& panel = widget.Add<Panel>();
    panel.color = look.color;
    panel.style = look.style;
    return widget;
}

Widget AddScrollView(Widget parent, Vec2 size, bool horizontal)
{
    const Widget view = parent.AddGroup("ScrollView").Size(size.x, size.y).Clipped().BlocksPointer();
    // The padding leaves room for the items' shadows and for the thumb.
    Rect& content = view.AddGroup("Content").Padding(14).Get<Rect>();
    // The content is stretched across the view and fits its items in the direction of scrolling. A
    // vertical one spans the top edge, from (0, 1) to (1, 1); a horizontal one spans the left
    // edge. These lines must follow Padding, which creates the layout and with it sets the fit
    // flags. Later Row or Column calls find that layout and leave the flags alone.
    content.anchorMin = horizontal ? Vec2(0, 0) : Vec2(0, 1);
    content.anchorMax = horizontal ? Vec2(0, 1) : Vec2(1, 1);
    content.pivot = {0, 1};
    content.fitWidth = horizontal;
    content.fitHeight = !horizontal;

    const Widget thumb = view.AddPanel("track").Named("Thumb").Size(kThumbWidth, kThumbWidth).Hidden();
    // The thumb starts at the corner where the content starts, on the bottom edge for a row and
    // the right edge for a column.
    thumb.At(horizontal ? Anchor::BottomLeft : Anchor::TopRight).Tint(Tone("muted").color.WithAlpha(0.45F));
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = content;
    scroll.thumb = thumb;
    scroll.horizontal = horizontal;
    return view;
}

} // namespace

Widget Widget::AddGroup(std::string name) const
{
    Entity& child = target->AddChild(std::move(name));
    // Added before the Widget is made. Otherwise the constructor would find no Rect and make the
    // child fill its parent and float, outside any row or column.
    child.Add<Rect>();
    return Widget(child);
}

Widget Widget::AddRow(float spacing, Align along, Align across) const
{
    return AddGroup("Row").Row(spacing, along, across);
}

Widget Widget::AddColumn(float spacing, Align along, Align across) const
{
    return AddGroup("Column").Column(spacing, along, across);
}

Widget Widget::AddSpace(float length) const
{
    const Widget space = AddGroup("Space");
    if (length == kFit)
        return space.Grow();
    // The parent's layout decides which side gets the length, so Row must have been called on it
    // before. Without a layout, or in a column or grid, it is the height.
    const Layout* layout = target->Find<Layout>();
    return layout && layout->kind == Layout::Kind::Row ? space.Width(length) : space.Height(length);
}

Widget Widget::AddDivider() const
{
    return AddPanel("track").Named("Divider").Height(3);
}

Widget Widget::AddPanel(const std::string& style) const
{
    return Dress(AddGroup("Panel"), Theme::Get().PanelNamed(style));
}

Widget Widget::AddCard(const std::string& style) const
{
    return AddPanel(style).Named("Card").BlocksPointer();
}

Widget Widget::AddText(const Caption& caption, const std::string& style) const
{
    const Theme::TextLook& look = Theme::Get().TextNamed(style);
    const Widget text = AddGroup("Text").Size(kFit, kFit);
    Label& label = text.Add<Label>();
    label.color = look.color;
    label.style = look.style;
    label.outlineWidth = look.outlineWidth;
    label.outlineColor = look.outlineColor;
    // Runs last, so whatever the caption sets on the label prevails over the theme's look.
    caption.apply(label);
    return text;
}

Widget Widget::AddPicture(Sprite sprite, float width, float height) const
{
    const Widget widget = AddGroup("Picture").Size(width, height);
    Picture& picture = widget.Add<Picture>();
    picture.sprite = std::move(sprite);
    // The file is asked of the picture because `sprite` has been moved from.
    return VectorArt::IsOneColorIcon(picture.sprite.File()) ? widget.Tint("ink") : widget;
}

Widget Widget::AddIcon(const std::string& icon, float size) const
{
    return AddPicture(Sprite::Icon(icon), size, size).Named("Icon");
}

Widget Widget::AddButton(const Caption& caption, const std::string& style, const std::string& icon) const
{
    const Theme::ButtonLook& look = Theme::Get().ButtonNamed(style);
    // Height comes before Row: the first layout then keeps the 80 and lets just the width, which
    // has no length, fit the caption.
    const Widget button = Dress(AddGroup("Button"), look.panel).Height(kButtonHeight).Row(12, Align::Center);
    // The left side gets 28 with an icon and 36 without. The lip's height is kept free as well, so
    // that the content is centred on the rest of the button.
    button.Padding({icon.empty() ? 36.0F : 28.0F, 0, 36, look.panel.style.lip}).Clickable();
    // A one-colour icon swaps the theme's ink, given by AddPicture, for the button's own. Other
    // icons get the default Color.
    if (!icon.empty())
        button.AddIcon(icon, 38).Tint(VectorArt::IsOneColorIcon(VectorArt::IconFile(icon)) ? look.ink : Color());
    button.AddText(caption, "button").Tint(look.ink).Centered();
    return button;
}

Widget Widget::AddIconButton(const std::string& icon, const std::string& style, float size) const
{
    const Theme::ButtonLook& look = Theme::Get().ButtonNamed(style);
    const Widget button = Dress(AddGroup("Button"), look.panel).Size(size, size).Clickable();
    // Changes this button's copy of the style. The lip shrinks with small buttons but does not
    // grow with large ones: at size 60 the factor is 60 / 80 = 0.75, at 100 it is 1.
    float& lip = button.Get<Panel>().style.lip;
    lip *= glm::min(size / kButtonHeight, 1.0F);
    const bool tinted = VectorArt::IsOneColorIcon(VectorArt::IconFile(icon));
    // The icon is raised by half the scaled lip, to the middle of the part above it. At the
    // default size of 76 a one-colour icon is about 41 wide and any other about 49.
    button.AddIcon(icon, size * (tinted ? 0.54F : 0.64F))
        .At(Anchor::Center, 0, lip / 2)
        .Tint(tinted ? look.ink : Color());
    return button;
}

Widget Widget::AddToggle(bool on) const
{
    const Widget track = AddCard("track").Named("Toggle").Size(88, kControlHeight);
    // The knob's anchor moves from 0 to 1 within this inner group, which is inset by 24 on all
    // sides. Of the 88 that leaves 40, so the knob's centre runs from 24 to 64 and its edges stay
    // 5 away from the track's ends.
    const Widget knob = track.AddGroup("Travel").Fill(kControlHeight / 2).AddPanel("knob").Size(38, 38);
    Toggle& toggle = track.Add<Toggle>();
    toggle.track = track;
    toggle.knob = knob;
    toggle.onColor = Tone("leaf").color;
    // Taken from the theme's panel look while the track still has it, since ShowState later
    // overwrites the track's colour.
    toggle.offColor = track.Get<Panel>().color;
    // Sets the starting state without raising OnChanged.
    toggle.SetOnSilently(on);
    return track;
}

Widget Widget::AddSlider(float width, float value) const
{
    const Widget root = AddGroup("Slider").Size(width, kControlHeight).BlocksPointer();
    // The insets of 16 above and below leave a track 16 high in a control of 48, while the whole
    // height takes the pointer.
    const Widget fill = root.AddPanel("track").Fill({0, 16, 0, 16}).AddPanel("bar").Fill();
    // The handle's parent is 24 narrower than the slider: 336 for the default width of 360.
    const Widget handle = root.AddGroup("Travel").Fill({12, 0, 12, 0}).AddPanel("knob").Size(40, 40);
    // A child of the knob, so it moves along with it.
    handle.AddPanel("bar").Size(16, 16);
    Slider& slider = root.Add<Slider>();
    slider.swells = false;
    slider.fill = fill;
    slider.handle = handle;
    slider.SetValueSilently(value);
    return root;
}

// No handle is assigned, and AddPanel, unlike AddCard, does not block the pointer. The bar starts
// empty, and the caller sets its value through the Slider.
Widget Widget::AddBar(float width, float height, Tone tone) const
{
    const Widget track = AddPanel("track").Named("Bar").Size(width, height);
    const Widget fill = track.AddPanel("bar").Named("Fill").Fill().Tint(tone);
    Slider& slider = track.Add<Slider>();
    slider.swells = false;
    slider.fill = fill;
    slider.SetValueSilently(0);
    return track;
}

Widget Widget::AddDropdown(std::vector<std::string> options, float width) const
{
    const Widget box = AddCard("tile").Named("Dropdown").Size(width, 64).Row(8).Padding({24, 0, 18, 0});
    // Growing makes the caption take the spare width, which pushes the arrow to the far end.
    const Widget caption = box.AddText("", "strong").OneLine().Grow();
    box.AddIcon("chevron_down", 28).Tint("muted");
    Dropdown& dropdown = box.Add<Dropdown>();
    dropdown.swells = false;
    dropdown.options = std::move(options);
    dropdown.caption = caption;
    dropdown.SetValueSilently(0);
    return box;
}

Widget Widget::AddScrollColumn(float width, float height, float spacing) const
{
    const Widget view = AddScrollView(*this, {width, height}, false);
    // Changes the direction, spacing and alignment of the layout that AddScrollView made; its
    // padding stays. Stretch gives the items the width of the column.
    view.Content().Column(spacing, Align::Start, Align::Stretch);
    return view;
}

Widget Widget::AddScrollRow(float width, float height, float spacing) const
{
    const Widget view = AddScrollView(*this, {width, height}, true);
    view.Content().Row(spacing);
    return view;
}

Widget Widget::Content() const
{
    // Works on the view or on an element above it, and throws if no ScrollView is found. The
    // content already has a Rect, so wrapping it again does not move it.
    return Widget(Get<ScrollView>().content->entity());
}

Widget Widget::AddParticles(const std::string& icon, float size) const
{
    // Floating, so that the source takes no place in the parent's row or column.
    const Widget source = AddGroup("Particles").Floating();
    InterfaceParticles& particles = source.Add<InterfaceParticles>();
    particles.sprite = Sprite::Icon(icon);
    particles.size = size;
    return source;
}

ModalWindow Widget::AddWindow(std::string name, const Caption& title, float width, float height) const
{
    const Widget root = AddCard("dim").Named(std::move(name)).Fill();
    // Size comes before Column, so the first layout sees a width that is already set and does not
    // fit it to the content.
    const Widget card = root.AddCard("window").Size(width, height).Column(28).Padding({56, 40, 56, 52});
    card.Add<PopIn>();

    const Widget head = card.AddRow(18).Named("Title");
    // Mirrored by the negative x scale, so that the two sprigs face each other's way around the
    // title.
    head.AddIcon("sprig", 52).entity().SetLocalScale({-1, 1, 1});
    const Widget label = head.AddText(title, "title").Centered();
    head.AddIcon("sprig", 52);

    // Width(0) turns off the fitting that AddColumn switched on, so the content does not determine
    // the body's width.
    const Widget body = card.AddColumn(24).Named("Body").Width(0);
    // In a card of fixed height the body takes what the title leaves. A card that fits its content
    // has no such room to share out.
    if (height != kFit)
        body.Grow();
    // At makes the button float, so the card's column does not place it as another item. Its top
    // right corner lies 16 beyond the card's, both upwards and to the right.
    const Widget close = card.AddIconButton("close", "danger", 72).Named("Close").At(Anchor::TopRight, 16, 16);
    return {root, card, label, close, body};
}

} // namespace engine
