/*
 * Draws the interface's building blocks without any game around them: a page of sample widgets, a
 * sheet of all icons, and a card of text for each language. Every page starts its own host and
 * lays its content on a Backdrop. The widget page is put together from the Add functions, each of
 * which appends one titled card to the column it is given. Widgets are passed by value and still
 * add to the same tree, so they act as handles.
 */
#include "gallery/Gallery.h"

#include "engine/core/Content.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "support/TestHost.h"

#include <filesystem>

namespace {

using namespace engine;

// The returned widget is the tinted panel, not the canvas, so what callers add or arrange lies on
// the coloured ground.
Widget Backdrop(const support::TestHost& host)
{
    return Widget::ScreenCanvas(host.Root(), "Page").AddPanel().Fill().Tint(Color::Hex(0xf5dcc2));
}

// Returns the card with its heading already in place; whatever the caller adds next follows under
// the title.
Widget Section(Widget column, const char* title)
{
    const Widget card = column.AddCard().Column(20, Align::Start, Align::Start).Padding(32, 26).Width(0);
    card.AddHeading(title);
    return card;
}

void AddButtons(Widget column)
{
    const Widget card = Section(column, "Buttons");
    const Widget first = card.AddRow();
    first.AddButton("New plant", "primary", "plus");
    first.AddButton("Journal", "secondary", "journal");
    const Widget second = card.AddRow();
    second.AddButton("Buy 12 <sprite=coin>", "gold");
    second.AddButton("Restart", "danger", "restart");
    const Widget third = card.AddRow();
    third.AddButton("Not now", "quiet");
    // Switched off on the Button component after it is made, to show the look of a button that
    // cannot be pressed.
    third.AddButton("Locked", "primary", "lock").Get<Button>().interactable = false;
    const Widget round = card.AddRow();
    round.AddIconButton("menu");
    // The badge is a child of the icon button, so its corner is the button's and not the row's.
    round.AddIconButton("todo").AddPanel("badge").Size(26, 26).At(Anchor::TopRight);
    round.AddIconButton("move", "primary");
    round.AddIconButton("dice", "gold");
    round.AddIconButton("bin", "danger");
}

// Shows partly filled shapes of both kinds: sliders used as bars, and pictures revealed by a
// sweep.
void AddMeters(Widget column)
{
    const Widget card = Section(column, "Bars and fills");
    // The last value, 0.02, shows how a bar's rounded fill copes with being almost empty.
    for (const auto& [tone, value] : {std::pair{"leaf", 0.8F}, {"gold", 0.4F}, {"terracotta", 0.02F}})
        card.AddBar(0, 20, tone).Get<Slider>().SetValue(value);
    const Widget row = card.AddRow(24);
    for (const auto sweep : {Picture::Sweep::Horizontal, Picture::Sweep::Vertical, Picture::Sweep::Radial}) {
        // A faint star lies below and a second one of the same size is added as its child. The
        // sweep hides part of the upper star, and there the faint one shows what is still to be
        // filled.
        const Widget slot = row.AddIcon("star", 96).Tint(Color().WithAlpha(0.3F));
        Picture& picture = slot.AddIcon("star", 96).Get<Picture>();
        picture.sweep = sweep;
        picture.fill = 0.6F;
    }
    row.AddText("+15", "overlay");
}

// Returns the dropdown because the page opens it later, once the whole tree has been built.
Dropdown& AddControls(Widget column)
{
    const Widget card = Section(column, "Controls");
    // The pair sets three things in a row: the icon, the toggle, and a slider at 0.7 when on or
    // 0.25 when off.
    for (const auto& [icon, on] : {std::pair{"music", true}, {"sound_off", false}}) {
        const Widget row = card.AddRow(28);
        row.AddIcon(icon);
        row.AddSlider(330, on ? 0.7F : 0.25F);
        row.AddToggle(on);
    }
    const Widget row = card.AddRow(28);
    row.AddIcon("globe");
    // The order matters to the page, which selects by index: 2 is 日本語.
    return row
        .AddDropdown({"English", "Русский", "日本語", "Deutsch", "Français", "Español", "简体中文", "繁體中文",
                      "한국어", "Português", "Українська", "ไทย", "Türkçe", "Саха тыла"},
                     446)
        .Get<Dropdown>();
}

void AddTexts(Widget column)
{
    const Widget card = Section(column, "Text");
    card.AddText("Plain, <b>bold</b>, <i>slanted</i>, <u>underlined</u>, <s>done</s>, <color=berry>coloured</color>, "
                 "<size=140%>large</size>, a <style=DefaultLink><link=a><u>link</u></link></style> and "
                 "<sprite=sun> <sprite=drop> <sprite=lock> in a line that wraps.");
    // The fixed height of 70 is what leaves the text too little room; a box that grew with its
    // text would never make it shrink.
    card.AddPanel("inset").Size(0, 70).Padding(20, 8).AddText(
        "A text with too little room shrinks until all of it fits "
        "into its box, however long it goes on.");
    // Counting spaces, 48 of the 67 characters reach just past "letter by letter,". The full text
    // is set all the same, so the line is laid out as it will be when complete.
    card.AddText("This line is being typed out, letter by letter, in its final place.").Get<Label>().visibleCharacters =
        48;
    card.AddDivider();
    const Widget strip = card.AddScrollRow(0, 150);
    // The tiles go into the strip's Content(), the part that scrolls, and not into the strip
    // itself. Seven of them at 116 take 812 before any gaps.
    for (const char* icon : {"pot", "lamp", "sofa", "box", "gift", "paw", "trophy"})
        strip.Content().AddCard("tile").Size(116, 116).Clickable().AddIcon(icon, 76);
    const Widget list = card.AddScrollColumn(0, 290, 10);
    for (const char* task : {"Switch on a lamp", "Put the books back on the shelf, where they belong", "Pet the cat",
                             "Unpack every box", "Find the fern some shade"}) {
        const Widget row = list.Content().AddPanel("inset").Row(14).Padding(20, 14);
        row.AddIcon("tick", 28).Tint("leaf");
        // The task grows to take the width left over, which pushes the reward to the row's far
        // end.
        row.AddText(task, "strong").Grow();
        row.AddText("<sprite=coin> 2", "strong");
    }
}

const gallery::Page kWidgets("interface-widgets", [](const gallery::Album& album) {
    support::TestHost host(support::Drawing::On);
    const Widget page = Backdrop(host).Row(32, Align::Center, Align::Stretch).Padding(40);
    const Widget left = page.AddColumn(32).Grow();
    AddButtons(left);
    AddMeters(left);
    Dropdown& languages = AddControls(page.AddColumn(32).Grow());
    AddTexts(page.AddColumn(32).Grow());
    // The tree has only just been built; it gets one frame before the dropdown is opened over it.
    host.Step();
    languages.SetValue(2);
    languages.Press();
    host.Wait(0.5F);
    album.Save("interface-widgets", host.Screenshot());

    // Without this the open list would still be there in the second picture, which shows the
    // window over the same page.
    languages.Close();
    const ModalWindow window = page.AddWindow("Window", "Start again?");
    window.body.AddText("Your plants go back to the shop, and the room to how you found it.").Centered();
    const Widget answers = window.body.AddRow(24);
    answers.AddButton("Stay", "secondary");
    answers.AddButton("Start again", "primary", "restart");
    // The size is changed only after the first picture, which therefore keeps the host's own size.
    // The wait covers both the window's opening and the new layout.
    Screen::Get().Resize({1366, 768});
    host.Wait(0.5F);
    album.Save("interface-widgets-window", host.Screenshot());
});

const gallery::Page kIcons("interface-icons", [](const gallery::Album& album) {
    support::TestHost host(support::Drawing::On);
    const Widget grid = Backdrop(host).AddCard().Fill(32).Grid({124, 150}, 6).Padding(12, 28);
    // The folder is listed at run time, so an icon added there appears without a change here.
    for (const std::string& file : Content::List("art/icons", ".svg")) {
        const Widget cell = grid.AddColumn(8);
        cell.AddPicture(Sprite::Art(file), 84, 84);
        // The caption is the bare file name: a file pot.svg is labelled "pot". It is kept to one
        // line so that a long name cannot push its cell out of shape.
        cell.AddText(std::filesystem::path(file).stem().string(), "muted").FontSize(18).OneLine();
    }
    album.Save("interface-icons", host.Screenshot());
});

const gallery::Page kScripts("interface-scripts", [](const gallery::Album& album) {
    // The same fourteen languages in the same order as the dropdown in AddControls. Nothing ties
    // the two lists together, so a language added to one has to be added to the other by hand.
    constexpr std::pair<const char*, const char*> kSamples[] = {
        {"English", "Every plant needs a place with the right light and a little water."},
        {"Русский", "Каждому растению нужно место с подходящим светом и немного воды."},
        {"日本語", "どの植物にも、ちょうどよい日当たりと少しの水が必要です。"},
        {"Deutsch", "Jede Pflanze braucht ein Plätzchen mit passendem Licht und etwas Wasser."},
        {"Français", "Chaque plante a besoin d’un coin bien éclairé et d’un peu d’eau."},
        {"Español", "Cada planta necesita un rincón con la luz adecuada y un poco de agua."},
        {"简体中文", "每一株植物都需要光线合适的位置，还有一点点水。"},
        {"繁體中文", "每一株植物都需要光線合適的位置，還有一點點水。"},
        {"한국어", "모든 식물에는 알맞은 햇빛과 약간의 물이 필요해요."},
        {"Português", "Toda planta precisa de um cantinho com a luz certa e um pouco de água."},
        {"Українська", "Кожній рослині потрібне місце з її улюбленим світлом і трохи води."},
        {"ไทย", "ต้นไม้ทุกต้นต้องการที่ที่มีแสงพอเหมาะและน้ำอีกเล็กน้อย"},
        {"Türkçe", "Her bitkinin doğru ışık alan bir köşeye ve biraz suya ihtiyacı var."},
        {"Саха тыла", "Хас биирдии үүнээйигэ сөптөөх сырдык уонна кыратык уу наада."},
    };
    support::TestHost host(support::Drawing::On);
    const Widget grid = Backdrop(host).Grid({440, 232}, 24).Padding(36);
    // Neither the heading nor the text is told its language, so each card shows what a label makes
    // of the characters alone.
    for (const auto& [language, sample] : kSamples) {
        const Widget card = grid.AddCard().Column(8, Align::Start, Align::Start).Padding(30, 24);
        card.AddHeading(language).Tint("leafDark");
        card.AddText(sample);
    }
    album.Save("interface-scripts", host.Screenshot());
});

} // namespace
