/*
 * Shows one option in a caption and, while open, keeps a list on a canvas of its own. The list is
 * built from the options at each opening and destroyed at closing, so later changes to the options
 * show in it only at the next opening. Choosing an entry closes the list and then sets the value,
 * which brings the caption up to date.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine {
namespace {

/// High enough to lie over whatever window holds the drop-down.
constexpr int kListOrder = 5000;
constexpr float kOptionHeight = 56;
constexpr float kTallestList = 500;
constexpr float kGap = 10;
/// Wherever the drop-down lies, this reaches past every edge of the screen.
constexpr float kBackdropReach = 10000;
constexpr float kOpeningSeconds = 0.12F;

} // namespace

void Dropdown::SetValue(int index)
{
    const int before = value;
    SetValueSilently(index);
    if (value != before)
        OnChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index)
{
    // The lower bound is applied last, so that with no options, where the upper bound is -1, the
    // value is still 0. With three options, 7 becomes 2 and -4 becomes 0.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    ShowState(1);
}

Entity* Dropdown::List() const
{
    return list.Get();
}

void Dropdown::Close()
{
    if (!list)
        return;
    list->SetActive(false);
    list->Destroy();
    list = nullptr;
}

void Dropdown::OnPressed()
{
    if (list)
        return Close();
    // Beside the drop-down rather than in it, so that the pointer on the list is not on the drop-down too.
    Rect& own = entity().Get<Rect>();
    const Area onScreen = own.ScreenArea();
    const Widget root = Widget::ScreenCanvas(*entity().Parent(), "DropdownList", kListOrder);
    list = root.entity();
    Button& backdrop = root.AddGroup("Backdrop").Fill(-kBackdropReach).Clickable().Get<Button>();
    backdrop.OnClick.Subscribe(this, &Dropdown::Close);

    const float roomAbove = static_cast<float>(Screen::Height()) - onScreen.max.y;
    // Opens below if the tallest list fits there with its gaps, 520 units, or if there is at least
    // as much room as above. At one pixel to the unit, with 300 below and 650 above, it opens
    // upward, no taller than the lesser of 500 and 650 - 30.
    const bool below = onScreen.min.y >= std::min(roomAbove, (kTallestList + 2 * kGap) * Canvas::PixelsPerUnit());
    const float room = (below ? onScreen.min.y : roomAbove) / Canvas::PixelsPerUnit() - 3 * kGap;
    // The pivot lies on the edge nearest the drop-down, so the card grows away from it, in the
    // opening tween too.
    const Widget card = root.AddCard().Pivot(0.5F, below ? 1 : 0).Column(0).Padding(0, 4);
    const Widget view = card.AddScrollColumn(own.Size().x, kFit, 2).MaxHeight(std::min(kTallestList, room));
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        AddOption(view.Content(), index);
    const float gap = kGap * Canvas::PixelsPerUnit();
    card.Get<Rect>().SetScreenPosition({onScreen.Center().x, below ? onScreen.min.y - gap : onScreen.max.y + gap});
    if (value < view.Content().entity().ChildCount())
        view.Get<ScrollView>().CenterOn(view.Content().entity().Child(value));
    card.entity().SetLocalScale({1, 0.8F, 1});
    Animate(card.entity()).ScaleYTo(1, kOpeningSeconds);
}

void Dropdown::AddOption(const Widget& column, int index)
{
    const Widget option = column.AddCard("option").Named("Option" + std::to_string(index)).Row(8);
    option.Size(0, kOptionHeight).Padding(18, 0).Tint(index == value ? "mint" : "cream").Clickable();
    // An entry of a list lights up under the pointer; swelling, it would seem to slide aside.
    option.Get<Button>().swells = false;
    option.AddText(options[index], "strong").OneLine().Grow().Get<Label>().language = LanguageOf(index);
    if (index == value)
        option.AddIcon("tick", 28).Tint("leafDark");
    option.Get<Button>().OnClick.Subscribe(this, [this, index] {
        // Closed first, so that whoever hears OnChanged finds List() null.
        Close();
        SetValue(index);
    });
}

void Dropdown::ShowState(float)
{
    if (!caption)
        return;
    // The value is not clamped again when the options are shortened from outside, so it may point
    // past their end; the caption is then blank.
    caption->text = value < static_cast<int>(options.size()) ? options[value] : "";
    caption->language = LanguageOf(value);
}

std::string Dropdown::LanguageOf(int index) const
{
    return index < static_cast<int>(optionLanguages.size()) ? optionLanguages[index] : "";
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    // The list is no child of the drop-down, so it could stay on the screen if it were not closed
    // here.
    Close();
}

} // namespace engine
