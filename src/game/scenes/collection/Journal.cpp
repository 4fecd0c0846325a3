/*
 * Builds the journal, a book of plants with two entries to a spread, and the button that opens it.
 * The plants are gathered from the levels' offers, and each one gets a sheet with its photo,
 * needs, tip, skin slots and buy button. The widgets are made here without their changing texts
 * and pictures, and references to them are stored in JournalUI, JournalPlantUI and
 * JournalPlantSkinUI. Spreads start hidden, so one has to be shown before the book has entries to
 * read. The journal must be built before its button, which keeps a reference to it.
 */
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceParticles.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/progression/NeedsDisplay.h"
#include "game/progression/journal/JournalButtonUI.h"
#include "game/progression/journal/JournalPlantSkinUI.h"
#include "game/progression/journal/JournalPlantUI.h"
#include "game/progression/journal/JournalUI.h"
#include "game/scenes/ModelSprite.h"
#include "game/scenes/collection/CollectionInterface.h"

#include <algorithm>

namespace game {

namespace {

using namespace engine;

const Vec2 kPageSize{640, 800};
constexpr float kTextWidth = 560;
// A page in this sense is a whole spread: its row is 2 * 640 wide and takes two sheets of 640.
// Another number here needs another row width or sheet size.
constexpr std::size_t kPlantsToAPage = 2;
constexpr float kDecorSize = 260;

// Adds one skin slot to a row. The group itself is the button, and the pieces are stacked in the
// order they are added: outline, inset, picture, price tag, badge.
JournalPlantSkinUI& AddSlot(Widget row)
{
    const Widget slot = row.AddGroup("Skin").Size(106, 124).BlocksPointer().Clickable();
    auto& skin = slot.Add<JournalPlantSkinUI>();
    skin.buySkinButton = slot;
    skin.outline = slot.AddPanel("flat").Tint("leaf").Fill().Radius(22).Hidden();
    // Lies over the outline but 4 units in from each edge, so that the outline shows as a thin rim
    // once it is made visible.
    slot.AddPanel("inset").Fill(4).Radius(18);
    skin.plantImage = slot.AddPicture({}, 98, 108);
    const Widget tag = slot.AddPanel("tile").Radius(999).At(Anchor::Bottom, 0, -18).Row(0).Padding(12, 3);
    skin.priceImage = tag;
    skin.priceText = tag.AddText("", "small").FontSize(21).OneLine();
    skin.newNotifyer = slot.AddPanel("badge").Size(22, 22).At(Anchor::TopRight).Hidden();
    return skin;
}

// Adds the sheet of one plant to a spread. The plant goes to JournalPlantUI at once, while name,
// photo, counters and slots are attached to it afterwards, so they are not there yet while it is
// being constructed.
void AddEntry(Widget page, const ObjectSO& plant)
{
    const Widget sheet = page.AddGroup("Entry").Size(kPageSize.x, kPageSize.y);
    auto& entry = sheet.Add<JournalPlantUI>(plant);
    entry.plantName = sheet.AddText(Tr(plant.objectNameLocalization), "title")
                          .FontSize(44)
                          .Size(kTextWidth, 64)
                          .At(Anchor::Top, 0, -28)
                          .Centered()
                          .OneLine();
    const Widget photo = sheet.AddPanel("tile").Tint("mint").Size(290, 330).At(Anchor::TopLeft, 40, -108);
    entry.plantImage = photo.AddPicture({}, 280, 310);
    photo.AddPanel("flat").Tint(Tone("gold").color.WithAlpha(0.75F)).Size(110, 28).At(Anchor::Top, 0, 12).Turned(-3);
    // The needs and the tip below share the right edge and the width of 254, and so form one
    // column beside the photo.
    entry.needs = AddNeeds(sheet.AddColumn(6).At(Anchor::TopRight, -36, -112), 254);
    entry.tip = sheet.AddText("")
                    .FontSize(23)
                    .Size(254, 226)
                    .At(Anchor::TopRight, -36, -214)
                    .Aligned(TextAlign::Left, Align::Start);

    const Widget count = sheet.AddRow(0).At(Anchor::TopLeft, 44, -462);
    count.AddText(Tr("Journal.Collected"), "muted").MaxWidth(400).OneLine();
    count.AddSpace(14);
    // Two separate texts, so that the number of unlocked skins can change and be styled apart from
    // the total.
    entry.unlockedSkinsQuantity = count.AddText("", "strong");
    entry.maxSkinsQuantity = count.AddText("", "muted");
    const Widget slots = sheet.AddRow(6, Align::Center).At(Anchor::Top, 0, -510);
    // One slot for each variant, in the order of variantsList, so an index into one list fits the
    // other. Five slots of 106 with gaps of 6 take 554, just within the text width of 560.
    for (std::size_t skin = 0; skin < plant.variantsList.size(); ++skin)
        entry.skinsPerPlantList.emplace_back(AddSlot(slots));

    const Widget buy = sheet.AddButton(Tr("Journal.Buy"), "gold").Named("Buy").At(Anchor::Bottom, 0, 36).Hidden();
    buy.AddIcon("coin", 36);
    entry.buyButton = buy;
    entry.priceText = buy.AddText("", "strong").FontSize(31).OneLine();
}

/// In the order that the story brings them, so that the book opens on plants that the player has.
std::vector<const ObjectSO*> PlantsInStoryOrder()
{
    // A plant that several levels offer keeps the place of its first offer. Plants are compared by
    // pointer: offers of A, B in one level and B, C in the next give A, B, C.
    std::vector<const ObjectSO*> plants;
    for (const LevelSettingsSO& level : Assets::Levels())
        for (const auto& offer : level.objectsOnLevel)
            if (std::ranges::find(plants, offer.objectSO) == plants.end())
                plants.push_back(offer.objectSO);
    return plants;
}

// Builds the book from the back to the front: cover, sand edge, two sheets of paper, ribbon, then
// the spreads and the buttons. What is added later is drawn over what came before, so the spreads
// must follow the paper.
void AddBook(Widget root, JournalUI& journal)
{
    // The cover is 1336 by 848: two pages of 640 by 800 with 28 to spare at the left and right and
    // 24 above and below.
    const Widget cover = root.AddCard("window")
                             .Named("Book")
                             .Tint("leafDark")
                             .Size(2 * kPageSize.x + 56, kPageSize.y + 48)
                             .At(Anchor::Center, 0, -36);
    journal.journalTransform = cover;
    cover.AddPanel("flat")
        .Tint("sand")
        .Size(2 * kPageSize.x + 18, kPageSize.y + 4)
        .At(Anchor::Center, 0, -4)
        .Radius(24);
    // The sheets are centred at -320 and 320 and are 637 wide, not 640, which leaves a gap of 3
    // along the fold.
    for (const float side : {-1.0F, 1.0F})
        cover.AddPanel("flat").Size(kPageSize.x - 3, kPageSize.y).At(Anchor::Center, side * kPageSize.x / 2).Radius(22);
    cover.AddPanel("flat").Tint("terracotta").Size(22, 130).At(Anchor::Top, 0, 6).Radius(6);

    const std::vector<const ObjectSO*> plants = PlantsInStoryOrder();
    // Each step starts a new spread. With five plants, `first` is 0, 2 and 4, and the bound below
    // keeps the last spread to a single entry. Without plants there are no spreads at all.
    for (std::size_t first = 0; first < plants.size(); first += kPlantsToAPage) {
        const Widget page = cover.AddRow(0).Named("Page").Width(2 * kPageSize.x).Hidden();
        journal.collectionPages.push_back(page);
        for (std::size_t i = first; i < std::min(first + kPlantsToAPage, plants.size()); ++i)
            AddEntry(page, *plants[i]);
    }
    journal.previousPageButton =
        cover.AddIconButton("chevron_left").Named("PreviousPage").At(Anchor::BottomLeft, 48, 44);
    journal.nextPageButton = cover.AddIconButton("chevron_right").Named("NextPage").At(Anchor::BottomRight, -48, 44);
    journal.closeButton = cover.AddIconButton("close", "danger", 68).Named("CloseJournal").At(Anchor::TopRight, 20, 20);
}

} // namespace

JournalUI& BuildJournal(Widget canvas)
{
    // Fills the canvas and stops the pointer, so that clicks beside the book do not reach what
    // lies beneath.
    const Widget root = canvas.AddGroup("Journal").Fill().BlocksPointer();
    auto& journal = root.Add<JournalUI>();
    // Added first, so that the dimming lies under both the decorations and the book.
    journal.darkBG = root.AddPanel("dim").Fill();

    // The level decides which pair of models decorates the book, so the scene must already carry
    // its name when this is called.
    const Json pair = Json::Load("journal.json").Items().at(JournalUI::GetDecorIndexByLevel(Scene::Get().Name()));
    // Behind the book: the left one by its lower corner, the right one higher and partly hidden, clear of the buttons
    // that the room's interface keeps in that corner of the screen.
    journal.decorLeftTransform =
        root.AddPicture(ModelSprite(pair["left"], 384), kDecorSize, kDecorSize).At(Anchor::Center, -812, -280);
    journal.decorRightTransform =
        root.AddPicture(ModelSprite(pair["right"], 384), kDecorSize, kDecorSize).At(Anchor::Center, 730, -200);
    // Has to come after both "left" and "right" were read, as either would otherwise count as an
    // unread key.
    pair.RejectUnreadKeys();
    AddBook(root, journal);
    return journal;
}

JournalButtonUI& BuildJournalButton(Widget hud, JournalUI& journal)
{
    const Widget button = hud.AddButton(Tr("Journal.Title"), "secondary", "journal")
                              .Named("JournalButton")
                              .At(Anchor::BottomRight, -32, 136);
    auto& opener = button.Add<JournalButtonUI>();
    opener.journalUI = journal;
    const Widget sparkles = button.AddParticles("sparkle").Floating();
    // Drawn over the button's face but under its icon and name, which stay readable while they twinkle.
    sparkles.entity().SetSiblingIndex(0);
    opener.particles = sparkles;
    return opener;
}

} // namespace game
