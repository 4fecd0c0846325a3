/*
 * Builds the hidden card that serves as the pattern for the plants on offer. Three sets of frame,
 * title and stars, one for each rarity, are stacked on the same card and all start hidden. The
 * portrait, texts, needs and strip of skins exist once and are shared by all three. Every part
 * that changes is stored in NextPlantUI, whose arrays use the same index for a rarity's frame,
 * title, stars and ink.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/NeedsDisplay.h"
#include "game/progression/choice/NextPlantSkinUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/scenes/collection/CollectionInterface.h"

namespace game {

namespace {

using namespace engine;

const Vec2 kCardSize{328, 700};
constexpr float kInnerWidth = 288;

// The looks of one rarity: the translation key of its title, the colour of frame and title badge,
// the colour behind the portrait, and the colour for the plant's name.
struct Rarity {
    const char* key;
    Color frame;
    Color backdrop;
    Color ink;
};

// The position is the rarity level: it picks the slot in each of NextPlantUI's arrays and also
// gives the number of stars. Reordering the entries therefore changes more than colours.
constexpr std::array kRarities{
    Rarity{"Cards.Common", Color::Hex(0x8cbf84), Color::Hex(0xe6f1da), Color::Hex(0x4a7a4c)},
    Rarity{"Cards.Uncommon", Color::Hex(0x6fb4d8), Color::Hex(0xdceef7), Color::Hex(0x3a7699)},
    Rarity{"Cards.Rare", Color::Hex(0xb28ad6), Color::Hex(0xf1e2f8), Color::Hex(0x7f52a8)},
};

// Makes the parts that differ between rarities. They must be added before the portrait, which
// would otherwise be covered by whichever frame is shown.
void AddFrames(Widget root, NextPlantUI& card)
{
    for (std::size_t level = 0; level < kRarities.size(); ++level) {
        const Rarity& rarity = kRarities[level];
        const Widget frame = root.AddPanel("card").Tint(rarity.frame).Fill().Hidden();
        // A plain face 7 units in from the edge, which leaves the tinted card visible as a border.
        frame.AddPanel("flat").Fill(7).Radius(22);
        const Widget backdrop =
            frame.AddPanel("flat").Tint(rarity.backdrop).Size(kInnerWidth, 262).At(Anchor::Top, 0, -20).Radius(18);
        // A radius of 105 is half of the 210 side, so this pale patch behind the plant is a
        // circle.
        backdrop.AddPanel("flat").Tint(Color{1, 1, 1, 0.55F}).Size(210, 210).Radius(105);
        card.cards[level] = frame;
        card.plantNameColors[level] = rarity.ink;

        // Hangs on the root and not on the frame, so title and stars have to be shown and hidden
        // along with the frame, one by one.
        const Widget title =
            root.AddPanel("badge").Tint(rarity.frame).At(Anchor::Top, 0, 16).Row(0).Padding(22, 5).Hidden();
        title.AddText(Tr(rarity.key), "light").FontSize(22).MaxWidth(220).OneLine();
        card.titles[level] = title;
        const Widget stars = root.AddColumn(2).At(Anchor::TopRight, -28, -84).Hidden();
        // The level is the number of stars: none for common, one for uncommon, two for rare.
        for (std::size_t star = 0; star < level; ++star)
            stars.AddIcon("sparkle", 34);
        card.rarityInfo[level] = stars;
    }
}

// Makes an empty pill in a corner, already a row, to which the caller adds an icon and a number.
Widget AddTag(Widget root, Anchor corner, Vec2 offset)
{
    return root.AddPanel("flat").Tint("paper").Radius(999).At(corner, offset.x, offset.y).Row(4).Padding(10, 4);
}

void AddPortrait(Widget root, NextPlantUI& card)
{
    card.plantImage = root.AddPicture({}, 250, 250).At(Anchor::Top, 0, -28);
    const Widget score = AddTag(root, Anchor::TopLeft, {28, -34});
    score.AddIcon("leaf", 28);
    card.score = score.AddText("", "strong").FontSize(25).OneLine();
    const Widget cost = AddTag(root, Anchor::TopRight, {-28, -34});
    cost.AddIcon("coin", 28);
    card.cost = cost.AddText("", "strong").FontSize(25).OneLine();
    const Widget isNew = root.AddPanel("badge").At(Anchor::TopLeft, 26, -240).Row(0).Padding(14, 4);
    isNew.AddText(Tr("Menu.New"), "light").FontSize(20).OneLine();
    card.notifyerNew = isNew;
}

// Adds the lower edge of the card: the strip of skins, the button for a random one, and the price
// of the skin.
void AddStrip(Widget root, NextPlantUI& card)
{
    // Five looks, the most that a plant has, fit side by side without scrolling.
    const Widget strip = root.AddScrollRow(kInnerWidth + 8, 72, 2).At(Anchor::Bottom, 0, 62);
    card.scrollRect = strip;
    // A hidden pattern for one skin, placed inside the strip's content where its copies belong.
    const Widget slot = strip.Content().AddGroup("Skin").Size(51, 68).BlocksPointer().Clickable().Hidden();
    auto& skin = slot.Add<NextPlantSkinUI>();
    skin.skinButton = slot;
    skin.outline = slot.AddPanel("flat").Tint("leaf").Fill().Radius(15);
    slot.AddPanel("inset").Fill(3).Radius(12);
    skin.skinImage = slot.AddPicture({}, 48, 60);
    card.skinTemplate = slot;

    card.randomButton = root.AddIconButton("dice", "quiet", 42).Named("RandomSkin").At(Anchor::BottomRight, -20, 16);
    const Widget price = root.AddRow(6).At(Anchor::BottomLeft, 24, 22);
    price.AddText(Tr("Cards.Worth"), "muted").FontSize(20).MaxWidth(160).OneLine();
    card.skinPriceText = price.AddText("", "muted").FontSize(20);
    price.AddIcon("coin", 22);
    // The whole row is kept as well as the number in it, so that label, number and coin can be
    // hidden together.
    card.skinPrice = price;
    // Sits at the same corner and offset as the price row above. Neither is hidden here, so one of
    // the two must be hidden before the card is seen.
    card.skinPriceFree =
        root.AddText(Tr("Cards.Free"), "muted").FontSize(20).MaxWidth(220).OneLine().At(Anchor::BottomLeft, 24, 22);
}

} // namespace

Entity& BuildPlantCard(Widget row)
{
    // The root is at once the card, its button and the hidden template, and everything below is
    // its child, so a copy of this one entity is a complete card.
    const Widget root =
        row.AddGroup("Card").Size(kCardSize.x, kCardSize.y).Alpha(1).BlocksPointer().Clickable().Hidden();
    root.Get<Button>().swells = false;
    auto& card = root.Add<NextPlantUI>();
    // The negative fill makes the glow reach 8 units past the card on every side. It is added
    // before the frames, which cover its middle and leave the rim.
    const Widget outline = root.AddPanel("glow").Fill(-8).Radius(36).Hidden();
    const Widget tick = outline.AddPanel("badge").Tint("leaf").Size(52, 52).At(Anchor::Bottom, 0, -34);
    tick.AddIcon("tick", 34).Tint("cream");
    card.outline = outline;

    AddFrames(root, card);
    AddPortrait(root, card);
    card.plantName =
        root.AddText("", "heading").FontSize(31).Size(kInnerWidth, 46).At(Anchor::Top, 0, -286).Centered().OneLine();
    card.needs = AddNeeds(root.AddColumn(0).At(Anchor::Top, 0, -334), kInnerWidth - 16);
    card.tip = root.AddText("")
                   .FontSize(21)
                   .Size(kInnerWidth - 16, 140)
                   .At(Anchor::Top, 0, -420)
                   .Aligned(TextAlign::Left, Align::Start);
    AddStrip(root, card);
    return root.entity();
}

} // namespace game
