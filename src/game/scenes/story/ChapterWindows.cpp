/*
 * Builds the two menu windows that offer chapters: the picker for creative mode, with a scrolling
 * row of cards, and the window of the add-on, with a single large one. Both get their cards from
 * AddTile, which fills in the members that the two tile types share. The builders then add what
 * differs, and connect buttons, texts and tiles to the window's component, which is created first
 * so that there is something to connect them to.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/menu/CreativeModeChapterUI.h"
#include "game/story_ui/menu/CreativeModeWindowUI.h"
#include "game/story_ui/menu/DLCChapterUI.h"
#include "game/story_ui/menu/DLCWindowUI.h"
#include "game/story_ui/menu/DlcChapterOutlineControl.h"

namespace game {

namespace {

using namespace engine;

/// A card with a level's picture, which a lock stands in for until the level is unlocked.
template <typename Tile>
Tile& AddTile(Widget parent, int level, Vec2 size)
{
    // The level's number ties the card together: level 3 is named Chapter3, shows art/acts/3.svg
    // and has its title under the key Act.3.
    const Widget card =
        parent.AddCard("tile").Named("Chapter" + std::to_string(level)).Size(size.x, size.y).Clickable();
    auto& tile = card.Add<Tile>();
    // The outline reaches 6 beyond the card on each side, and its radius is larger by as much, 24
    // + 6 = 30, to keep the two curves parallel.
    tile.outline = card.AddPanel("flat").Tint("leaf").Fill(-6).Radius(30).Hidden();
    card.AddPanel("flat").Tint("paper").Fill().Radius(24);
    card.AddIcon("lock", 72).Tint("muted").At(Anchor::Center, 0, 30);
    // The wide last margin leaves room for the title below the picture: 10 from the edge and 70
    // tall make 80, within the 84.
    const Widget picture = card.AddPanel("flat").Tint("paper").Fill({14, 14, 14, 84});
    picture.AddPicture(Sprite::Art("art/acts/" + std::to_string(level) + ".svg"), 0, 0).Fill();
    tile.unlockedImage = picture;
    card.AddText(Tr("Act." + std::to_string(level)), "strong")
        .Size(size.x - 28, 70)
        .At(Anchor::Bottom, 0, 10)
        .Centered();
    return tile;
}

} // namespace

void BuildChapterPicker(Widget canvas)
{
    const ModalWindow window = canvas.AddWindow("ChapterPicker", Tr("Menu.Creative"), 1560);
    auto& picker = window.root.Add<CreativeModeWindowUI>();
    picker.exitButton = window.close;
    window.body.AddText(Tr("Creative.Pick"), "muted").Centered();

    const Widget row = window.body.AddRow(16);
    picker.arrowLeftButton = row.AddIconButton("chevron_left").Named("PreviousChapter");
    const Widget tiles = row.AddScrollRow(1280, 420, 40);
    // The padding gives the outlines, which stick out of their cards, room inside the scrolled
    // area. With it a card takes 330 + 2 * 30 = 390 of the row's height of 420.
    tiles.Content().Padding(30);
    // The cards that go on beyond an end fade away rather than stop at a hard edge.
    tiles.Get<ScrollView>().fadeLength = 120;
    picker.scrollbar = tiles;
    picker.arrowRightButton = row.AddIconButton("chevron_right").Named("NextChapter");
    // The bound is included, so the add-on gets a card as well, the last in the row. Cards are
    // appended in the order of their levels.
    for (int level = 0; level <= Levels::kAddOn; ++level) {
        auto& tile = AddTile<CreativeModeChapterUI>(tiles.Content(), level, {340, 330});
        const Widget tag =
            Widget(tile.entity()).AddPanel("badge").At(Anchor::TopRight, 8, 8).Row(0).Padding(14, 4).Hidden();
        tag.AddText(Tr("Menu.New"), "light").FontSize(20).OneLine();
        tile.tagNew = tag;
        picker.chaptersList.emplace_back(tile);
    }

    const Widget play = window.body.AddButton(Tr("Menu.Play")).Named("Play").MinSize(300, 0);
    picker.playButton = play;
    // The button carries two texts, its own and the one for a locked chapter. The picker gets
    // both, and the second starts hidden.
    picker.playText = play.Get<Label>().entity();
    picker.lockedText = play.AddText(Tr("Creative.Locked"), "light").OneLine().Hidden();
}

void BuildAddOnWindow(Widget canvas)
{
    const ModalWindow window = canvas.AddWindow("AddOn", Tr("Menu.AddOn"), 860);
    auto& addOn = window.root.Add<DLCWindowUI>();
    addOn.exitButton = window.close;

    auto& chapter = AddTile<DLCChapterUI>(window.body, Levels::kAddOn, {560, 450});
    // This needs a finished tile: the outline and the button it takes are those that AddTile has
    // put on the card.
    auto& outline = chapter.entity().Add<DlcChapterOutlineControl>();
    outline.outline = chapter.outline;
    outline.button = chapter.entity().Get<Button>();
    window.body.AddText(Tr("AddOn.Text")).Centered();
    chapter.DlcName = Levels::Scene(Levels::kAddOn);
    chapter.dlcWindowUI = addOn;
    // Here the buttons belong to the tile itself, unlike in the picker, where one play button
    // serves all the cards.
    chapter.playButton = window.body.AddButton(Tr("Menu.Play")).Named("Play").MinSize(300, 0);
    chapter.lockedButton = window.body.AddButton(Tr("AddOn.Locked"), "secondary", "lock");
    // It only tells that the add-on is locked, and cannot be pressed.
    chapter.lockedButton->interactable = false;
}

} // namespace game
