/*
 * Builds the two palettes of the creative mode: things sorted by category along the bottom, and
 * plants down the left side. Each palette is a bar of openers, and each opener has a hidden panel
 * with its choices. The panels share one group, so that HideWhileCarrying can treat them as one,
 * and each is also listed in the game menu's drawers. What is locked or owned is read from the
 * player's progress while building, and decides the order of the tiles.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/creative/CreatePlantButtonUI.h"
#include "game/creative/CreatingItemButtonUI.h"
#include "game/creative/CreativeModeButtonsUI.h"
#include "game/creative/DrawerFraming.h"
#include "game/creative/HideWhileCarrying.h"
#include "game/creative/PlantCategoryItem.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/creative/CatalogueFiles.h"
#include "game/scenes/creative/CreativeInterface.h"
#include "game/story_ui/menu/GameMenuUI.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

using namespace engine;

constexpr float kItemTile = 96;
constexpr float kSkinTile = 124;

// Makes a clickable tile with an empty picture under a pale veil with a lock. Picture and veil
// come back through the last two parameters, for the caller to hand to its own button component.
Widget AddTile(Widget parent, float size, Ref<Picture>& picture, Ref<Entity>& lock)
{
    const Widget tile = parent.AddCard("tile").Size(size, size).Clickable();
    picture = tile.AddPicture({}, size - 12, size - 12);
    // Nothing hides the veil here, so a tile looks locked until its button component says
    // otherwise.
    const Widget veil = tile.AddPanel("flat").Tint(Tone("cream").color.WithAlpha(0.6F)).Fill(3).Radius(20);
    veil.AddIcon("lock", 30).At(Anchor::BottomRight, -6, 6);
    lock = veil;
    return tile;
}

// An item is locked as long as the level whose list it comes from is missing from the opened
// levels.
bool IsLocked(const ItemsForCreativeModeSO* item)
{
    return std::ranges::count(CurrentProgress().OpenedLevels, item->Level) == 0;
}

/// What the player may use comes first. An item that stands in several lists is offered once.
std::vector<const ItemsForCreativeModeSO*> ItemsOf(const Category& category)
{
    std::vector<const ItemsForCreativeModeSO*> items;
    for (const auto& list : TheCatalogue())
        for (const ItemsForCreativeModeSO& item : list)
            if (item.category == category.name)
                items.push_back(&item);
    // Sorts by the pair of lock and model: false comes before true, so open items lead, and within
    // each half the models are in alphabetical order. Items that tie keep the order of their
    // levels.
    std::ranges::stable_sort(items, {}, [](const auto* item) { return std::pair(IsLocked(item), item->model); });
    std::set<std::string_view> offered;
    // The insertion fails for a guid that was seen before, and that item is dropped. This must
    // follow the sorting: if a thing is in the lists of levels 2 and 5 and only 5 is open, the
    // open copy stands first and is the one that stays.
    std::erase_if(items, [&](const auto* item) { return !offered.insert(item->guid).second; });
    return items;
}

/// Those of which the player owns a skin come first.
std::vector<const ObjectSO*> PlantsInOrder()
{
    std::vector<const ObjectSO*> plants;
    for (const ObjectSO& plant : Assets::Plants())
        plants.push_back(&plant);
    // Moves plants with at least one collected skin to the front. The stable form keeps the order
    // of Assets::Plants within both groups.
    std::ranges::stable_partition(plants, [](const ObjectSO* plant) {
        return std::ranges::any_of(plant->variantsList, [](const Variant& skin) {
            return CurrentProgress().userCollection.Contains(skin.GUID);
        });
    });
    return plants;
}

// Builds the bar of categories and, for each, a panel with a scrolling grid of its items. The loop
// ties three things together: the opener knows its panel and the palette, the palette knows the
// opener, and the game menu knows the panel.
void AddItemPalette(Entity& room, Widget hud, Widget panels, GameMenuUI& gameMenu)
{
    constexpr int kColumns = 10;
    constexpr float kGap = 8;
    constexpr float kScrollBar = 20;
    // Part of a third row shows that there is more.
    constexpr float kRowsInView = 2.3F;

    const Widget bar = hud.AddCard("pill").Named("ItemPalette").At(Anchor::Bottom, 0, 28).Row(10).Padding(14, 10);
    auto& palette = bar.Add<CreativeModeButtonsUI>();
    // Out of the interface, so that it still runs to bring the view back while the interface is hidden.
    room.AddChild("DrawerFraming").Add<DrawerFraming>().palette = palette;
    for (const Category& category : kCategories) {
        const Widget panel = panels.AddCard()
                                 .Named(std::string(category.name) + "Panel")
                                 .At(Anchor::Bottom, 0, 140)
                                 .Column(4)
                                 .Padding(16, 10)
                                 .Hidden();
        panel.AddText(Tr(std::string("Category.") + category.name), "strong");
        // Ten columns of 96 with gaps of 8, plus 20 for the scroll bar, make a width of 1060; 2.3
        // rows of 104 make a height of about 239.
        const Widget shelf =
            panel.AddScrollColumn(kColumns * (kItemTile + kGap) + kScrollBar, kRowsInView * (kItemTile + kGap))
                .Content()
                .Grid(Vec2(kItemTile), kGap, kColumns);
        // The button is given the catalogue's own item, which outlives the scene because the
        // catalogue is static.
        for (const ItemsForCreativeModeSO* item : ItemsOf(category)) {
            Ref<Picture> picture;
            Ref<Entity> lock;
            auto& button = AddTile(shelf, kItemTile, picture, lock).Add<CreatingItemButtonUI>(*item);
            button.image = picture;
            button.imageLock = lock;
        }
        auto& opener = bar.AddIconButton(category.icon, "quiet", 80).Named(category.name).Add<ItemCategoryButtonUI>();
        opener.buttons = panel;
        opener.creativeModeButtons = palette;
        gameMenu.drawers.emplace_back(panel);
        palette.categoryButtons.emplace_back(opener);
    }
}

Entity& AddSkinRowTemplate(Widget hud)
{
    constexpr int kSkinsToARow = 3;
    // Three tiles of 124, each with a gap of 8, less the gap after the last one: 388 in all.
    const Widget row = hud.AddRow(8).Width(kSkinsToARow * (kSkinTile + 8) - 8).Hidden();
    for (int place = 0; place < kSkinsToARow; ++place) {
        Ref<Picture> picture;
        Ref<Entity> lock;
        auto& button = AddTile(row, kSkinTile, picture, lock).Add<CreatePlantButtonUI>();
        button.buttonImage = picture;
        button.lockImage = lock;
    }
    return row.entity();
}

// Works like the palette of things, but the panels start with just the plant's name. Their rows of
// skins come from one template, which each category gets together with its panel as the container.
void AddPlantPalette(Widget hud, Widget panels, GameMenuUI& gameMenu)
{
    const Widget bar = hud.AddCard().Named("PlantPalette").At(Anchor::TopLeft, 32, -128).Column(0).Padding(10, 14);
    auto& palette = bar.Add<CreativeModePlantButtonsUI>();
    const Widget list = bar.AddScrollColumn(116, 580, 6).Content();
    // Made once, outside the loop, and shared by all the plants. It hangs on the interface and not
    // in a panel, so it takes no place in a panel's column.
    Entity& rowTemplate = AddSkinRowTemplate(hud);
    for (const ObjectSO* plant : PlantsInOrder()) {
        const Widget panel =
            panels.AddCard().Named("Skins").At(Anchor::TopLeft, 184, -128).Column(8).Padding(16).Hidden();
        panel.AddText(Tr(plant->objectNameLocalization), "strong").MaxWidth(380).OneLine();
        const Widget button =
            list.AddCard("inset").Named(std::string(ToString(plant->objectName))).Size(100, 100).Clickable();
        auto& category = button.Add<PlantCategoryItem>();
        category.buttons = panel;
        category.creativeModeButtons = palette;
        gameMenu.drawers.emplace_back(panel);
        category.objectSo = plant;
        category.icon = button.AddPicture({}, 94, 94);
        category.rowTemplatePrefab = rowTemplate;
        category.rowContainer = panel;
        palette.categoryButtons.emplace_back(category);
    }
}

} // namespace

void BuildPalettes(Entity& room, Widget hud, GameMenuUI& gameMenu)
{
    // The panels' group is added before both bars and is thus drawn beneath them. It must exist
    // first, since each palette puts its panels into it.
    const Widget panels = hud.AddGroup("PalettePanels").Fill();
    hud.Add<HideWhileCarrying>().panels = panels;
    AddItemPalette(room, hud, panels, gameMenu);
    AddPlantPalette(hud, panels, gameMenu);
}

} // namespace game
