#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/creative/CreatePlantButtonUI.h"
#include "game/creative/CreatingItemButtonUI.h"
#include "game/creative/CreativeModeButtonsUI.h"
#include "game/creative/PlantCategoryItem.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/creative/CatalogueFiles.h"
#include "game/scenes/creative/CreativeInterface.h"

#include <algorithm>

namespace game {

namespace {

using namespace engine;

constexpr float kTile = 124;

Widget AddTile(Widget parent, Ref<Picture>& picture, Ref<Entity>& lock)
{
    const Widget tile = parent.AddCard("tile").Size(kTile, kTile).Clickable();
    picture = tile.AddPicture({}, kTile - 12, kTile - 12);
    const Widget veil = tile.AddPanel("flat").Tint(Tone("cream").color.WithAlpha(0.6F)).Fill(3).Radius(20);
    veil.AddIcon("lock", 36).At(Anchor::BottomRight, -6, 6);
    lock = veil;
    return tile;
}

/// What the player may use comes first. An item that stands in several lists is offered once.
std::vector<const ItemsForCreativeModeSO*> ItemsOf(const Category& category)
{
    std::vector<const ItemsForCreativeModeSO*> items;
    for (const bool opened : {true, false})
        for (const auto& list : TheCatalogue())
            for (const ItemsForCreativeModeSO& item : list)
                if (item.category == category.name &&
                    (std::ranges::count(CurrentProgress().OpenedLevels, item.Level) > 0) == opened &&
                    std::ranges::count(items, item.guid, &ItemsForCreativeModeSO::guid) == 0)
                    items.push_back(&item);
    return items;
}

void AddItemPalette(Widget hud)
{
    const Widget bar = hud.AddCard("pill").Named("ItemPalette").At(Anchor::Bottom, 0, 28).Row(10).Padding(14, 10);
    auto& palette = bar.Add<CreativeModeButtonsUI>();
    for (const Category& category : kCategories) {
        const Widget panel = hud.AddCard()
                                 .Named(std::string(category.name) + "Panel")
                                 .At(Anchor::Bottom, 0, 140)
                                 .Column(4)
                                 .Padding(16, 10)
                                 .Hidden();
        panel.AddText(Tr(std::string("Category.") + category.name), "strong");
        const Widget strip = panel.AddScrollRow(1100, kTile + 20, 8).Content();
        for (const ItemsForCreativeModeSO* item : ItemsOf(category)) {
            Ref<Picture> picture;
            Ref<Entity> lock;
            auto& button = AddTile(strip, picture, lock).Add<CreatingItemButtonUI>(*item);
            button.image = picture;
            button.imageLock = lock;
        }
        auto& opener = bar.AddIconButton(category.icon, "quiet", 80).Named(category.name).Add<ItemCategoryButtonUI>();
        opener.buttons = panel;
        opener.creativeModeButtons = palette;
        palette.categoryButtons.emplace_back(opener);
    }
}

Entity& AddSkinRowTemplate(Widget hud)
{
    constexpr int kSkinsToARow = 3;
    const Widget row = hud.AddRow(8).Width(kSkinsToARow * (kTile + 8) - 8).Hidden();
    for (int place = 0; place < kSkinsToARow; ++place) {
        Ref<Picture> picture;
        Ref<Entity> lock;
        auto& button = AddTile(row, picture, lock).Add<CreatePlantButtonUI>();
        button.buttonImage = picture;
        button.lockImage = lock;
    }
    return row.entity();
}

void AddPlantPalette(Widget hud)
{
    const Widget bar = hud.AddCard().Named("PlantPalette").At(Anchor::TopLeft, 32, -128).Column(0).Padding(10, 14);
    auto& palette = bar.Add<CreativeModePlantButtonsUI>();
    const Widget list = bar.AddScrollColumn(116, 580, 6).Content();
    Entity& rowTemplate = AddSkinRowTemplate(hud);
    for (const ObjectSO& plant : Assets::Plants()) {
        const Widget panel = hud.AddCard().Named("Skins").At(Anchor::TopLeft, 184, -128).Column(8).Padding(16).Hidden();
        panel.AddText(Tr(plant.objectNameLocalization), "strong").MaxWidth(380).OneLine();
        const Widget button =
            list.AddCard("inset").Named(std::string(ToString(plant.objectName))).Size(100, 100).Clickable();
        auto& category = button.Add<PlantCategoryItem>();
        category.buttons = panel;
        category.creativeModeButtons = palette;
        category.objectSo = &plant;
        category.icon = button.AddPicture({}, 94, 94);
        category.rowTemplatePrefab = rowTemplate;
        category.rowContainer = panel;
        palette.categoryButtons.emplace_back(category);
    }
}

} // namespace

void BuildPalettes(Widget hud)
{
    AddItemPalette(hud);
    AddPlantPalette(hud);
}

} // namespace game
