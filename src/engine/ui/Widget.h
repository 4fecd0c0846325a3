#pragma once

#include "engine/scene/Entity.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tone.h"

#include <functional>
#include <string>

namespace engine {

class Label;
struct ModalWindow;

/// What a label is to say: a text as it stands, or a function that sees to it (by adding a component that translates).
struct Caption {
    Caption(const char* text) : Caption(std::string(text)) {}
    Caption(std::string text);
    explicit Caption(std::function<void(Label&)> apply) : apply(std::move(apply)) {}

    std::function<void(Label&)> apply;
};

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As a width or a height: as much as the content needs.
inline constexpr float kFit = -1;

/// Builds interface in the styles of content/theme.json. It is a handle on one element, for use while building. The
/// Add functions make a child and return it; the others change this element and return it.
///
///     Widget hud = Widget::ScreenCanvas(root, "Hud", 10);
///     Widget purse = hud.AddCard("pill").At(Anchor::TopLeft, 32, -28).Row(12).Padding(24, 14);
///     purse.AddIcon("coin", 48);
///     counter.amount = purse.AddText("0", "number");           // a Ref<Label>
///     menu.open = hud.AddIconButton("menu").At(Anchor::TopRight, -32, -28);   // a Ref<Button>
///
/// A new element sits in the middle of its parent, or in line when the parent is a row, a column or a grid.
class Widget {
public:
    /// An entity that is not an element yet becomes one that fills its parent.
    explicit Widget(Entity& entity);
    static Widget ScreenCanvas(Entity& parent, std::string name, int order = 0);
    /// Floats at its entity's place in the scene. See Canvas::worldUnit.
    static Widget WorldCanvas(Entity& parent, std::string name, float worldUnit = 0, int order = -10);

    Entity& entity() const { return *target; }
    /// The entity, or its component, or the first such component below it (a button's Label). Throws for none.
    template <typename T>
    T& Get() const;
    template <typename T>
    operator Ref<T>() const
    {
        return Get<T>();
    }
    template <typename T, typename... Args>
    T& Add(Args&&... args) const
    {
        return target->Add<T>(std::forward<Args>(args)...);
    }

    // Place and size.
    /// Puts this corner or side of the element on the same one of its parent, moved by x and y (y up).
    Widget At(Anchor anchor, float x = 0, float y = 0) const;
    Widget Pivot(float x, float y) const;
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Width(float width) const;
    Widget Height(float height) const;
    Widget MinSize(float width, float height) const;
    Widget MaxWidth(float width) const;
    Widget MaxHeight(float height) const;
    /// Covers the parent but for a margin, whatever the parent's layout.
    Widget Fill(float margin = 0) const { return Fill({margin, margin, margin, margin}); }
    Widget Fill(Insets margins) const;
    /// Takes the room left over in the parent's row or column.
    Widget Grow(float share = 1) const;
    /// Stays out of the parent's layout. At and Fill imply it.
    Widget Floating() const;
    Widget Turned(float degrees) const;

    // Layout of the children. A side that was given no length fits them.
    Widget Row(float spacing = 16, Align along = Align::Start, Align across = Align::Center) const;
    Widget Column(float spacing = 16, Align along = Align::Start, Align across = Align::Center) const;
    Widget Grid(Vec2 cell, float spacing = 16, int columns = 0) const;
    Widget Padding(float all) const { return Padding(all, all); }
    Widget Padding(float x, float y) const { return Padding({x, y, x, y}); }
    Widget Padding(Insets padding) const;

    // The rest.
    Widget Named(std::string name) const;
    /// For this element and all below it; later children inherit it.
    Widget OnLayer(Layer layer) const;
    Widget Hidden() const;
    /// Gives it an Opacity.
    Widget Alpha(float alpha) const;
    /// The colour of its panel, picture or label.
    Widget Tint(Tone tone) const;
    Widget Radius(float radius) const;
    Widget BlocksPointer(bool blocks = true) const;
    Widget Clipped() const;
    /// Adds a Button to an element of any look.
    Widget Clickable() const;
    // Of its label, or the first one below it.
    Widget FontSize(float size) const;
    Widget Aligned(TextAlign horizontal, Align vertical = Align::Center) const;
    Widget Centered() const { return Aligned(TextAlign::Center); }
    Widget OneLine() const;

    // Children. Styles are the names in the theme.
    /// Invisible, of no size.
    Widget AddGroup(std::string name = "Group") const;
    Widget AddRow(float spacing = 16, Align along = Align::Start, Align across = Align::Center) const;
    Widget AddColumn(float spacing = 16, Align along = Align::Start, Align across = Align::Center) const;
    /// Empty room in a row or column: of that length, or all that is left.
    Widget AddSpace(float length = kFit) const;
    /// A thin line across a column.
    Widget AddDivider() const;
    /// A Panel that the pointer passes through: card, pill, window, inset, tile, bubble, badge, glow, dim, flat.
    Widget AddPanel(const std::string& style = "flat") const;
    /// A Panel that blocks the pointer.
    Widget AddCard(const std::string& style = "card") const;
    /// A Label that fits its text: display, title, heading, number, strong, body, small, muted, light, overlay.
    Widget AddText(const Caption& caption, const std::string& style = "body") const;
    Widget AddHeading(const Caption& caption) const { return AddText(caption, "heading"); }
    Widget AddPicture(Sprite sprite, float width, float height) const;
    /// A Picture from art/icons. The one-colour icons take the theme's ink until they are tinted.
    Widget AddIcon(const std::string& icon, float size = 40) const;
    /// A pill Button that fits its caption: primary, secondary, gold, danger, quiet.
    Widget AddButton(const Caption& caption, const std::string& style = "primary", const std::string& icon = "") const;
    /// A round Button, in the same styles.
    Widget AddIconButton(const std::string& icon, const std::string& style = "secondary", float size = 76) const;
    Widget AddToggle(bool on = false) const;
    Widget AddSlider(float width = 360, float value = 0) const;
    /// A Slider without a handle, which the player cannot move.
    Widget AddBar(float width, float height, Tone tone = "leaf") const;
    Widget AddDropdown(std::vector<std::string> options, float width = 360) const;
    /// A ScrollView; add the items to its Content(), which is a row or a column to begin with. With kFit for the
    /// length that scrolls, it grows with its content up to its MaxWidth or MaxHeight.
    Widget AddScrollColumn(float width, float height, float spacing = 16) const;
    Widget AddScrollRow(float width, float height, float spacing = 16) const;
    Widget Content() const;
    /// InterfaceParticles that show an icon.
    Widget AddParticles(const std::string& icon, float size = 36) const;
    /// A dimmed screen with a titled window in the middle, which pops in whenever it is activated.
    ModalWindow AddWindow(std::string name, const Caption& title, float width = 760, float height = kFit) const;

private:
    Entity* target;
};

struct ModalWindow {
    Widget root;  ///< Fills the screen and blocks the pointer: activate this one to show the window.
    Widget card;  ///< A column of the title and the body.
    Widget title; ///< A Label.
    Widget close; ///< A Button on the card's corner. It does nothing until it is subscribed to; hide it if unwanted.
    Widget body;  ///< A column for the content.
};

template <typename T>
T& Widget::Get() const
{
    if constexpr (std::is_same_v<T, Entity>)
        return *target;
    else
        return *Ref<T>(target->FindInChildren<T>(Search::IncludeInactive));
}

} // namespace engine
