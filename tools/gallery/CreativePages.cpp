/*
 * Pictures the creative mode: the catalogue's buttons as contact sheets, the windows of one room,
 * and two scenes repeated in every language. The catalogue page reads its pictures straight from
 * the catalogue, while the others click through a running room with a simulated player. The
 * per-language pages hand InEveryLanguage a pair of functions, one that brings the scene about and
 * one that undoes it, because all the languages share a single host.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "game/creative/CreatingItemButtonUI.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/translation/Languages.h"
#include "game/room/carry/MovementSystem.h"
#include "game/scenes/creative/CatalogueFiles.h"
#include "game/story_ui/menu/SettingsUI.h"
#include "support/GameHost.h"
#include "support/SimulatedPlayer.h"

namespace {

using namespace game;

/// The buttons' pictures, a sheet to a category, each captioned with its list.
const gallery::Page kCatalogue("catalogue", [](const gallery::Album& album) {
    const support::TestHost host(support::Drawing::On);
    for (const Category& category : kCategories) {
        const std::string name = std::string("catalogue-") + category.name;
        // Asked before the sheet is made, so a category that the filter leaves out costs no
        // decoding of its pictures.
        if (!album.Wants(name))
            continue;
        gallery::ContactSheet sheet(14, {.size = engine::Int2(160)});
        // The whole catalogue is gone through once for each category, which keeps the cells of a
        // sheet in catalogue order.
        for (const auto& list : TheCatalogue())
            for (const ItemsForCreativeModeSO& item : list)
                if (item.category == category.name)
                    sheet.Add(std::to_string(item.Level), *item.sprite.Pixels({}));
        album.Save(name, sheet.Compose());
    }
});

/// The interface of a creative room, for a player who has finished four rooms.
const gallery::Page kPalettes("palettes", [](const gallery::Album& album) {
    PlayerProgress progress = support::QuietProgress();
    progress.OpenedLevels = {0, 1, 2, 3};
    progress.CreativeModeNewLevels = {2};
    const ObjectSO& plant = Assets::PlantOf(PlantName::SpiderPlant);
    // The collection maps the variant's GUID to that of its plant, so both must come from the same
    // ObjectSO.
    progress.userCollection[plant.variantsList.front().GUID] = plant.GUID;
    support::GameHost host({.scene = Levels::CreativeScene(2), .progress = progress, .drawing = support::Drawing::On});
    support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
    // Clicks every button of that name, then lets 0.6 seconds pass for the interface to follow. A
    // name that no button bears clicks nothing and raises no error, so a renamed button shows only
    // as a wrong picture.
    const auto click = [&](const char* name) {
        for (const engine::Button* button : host.Root().FindAllInChildren<engine::Button>())
            if (button->entity().name == name)
                player.Click(button->entity());
        host.Wait(0.6F);
    };
    const auto save = [&](const std::string& name) { album.Save("palettes-" + name, host.Screenshot()); };

    // The steps form one chain: each window is answered or closed before the next button is
    // clicked, or it would still be there in the next picture.
    click("Seating");
    click("SpiderPlant");
    save("open");
    click("ResetRoom");
    save("confirmation");
    click("No");
    click("CreativeHelpButton");
    save("help");
    // The help is dismissed by key before the menu's button is clicked.
    host.input.Press(engine::Key::Escape);
    host.Wait(0.6F);
    click("MenuButton");
    click("Menu.Creative");
    save("chapters");
});

using Showing = std::function<void(support::GameHost&, support::SimulatedPlayer&)>;

/// A creative room on the smallest screen, shown in every language as "PREFIX-de" and so on, and put back after each.
void InEveryLanguage(const gallery::Album& album, const std::string& prefix, const Showing& show,
                     const std::function<void(support::GameHost&)>& putBack)
{
    // One host serves all the languages, so starting the room is paid for once, and whatever
    // `show` changes lasts until `putBack` has undone it.
    PlayerProgress progress = support::QuietProgress();
    progress.OpenedLevels = {0, 1, 2, 3};
    support::GameHost host({.scene = Levels::CreativeScene(2), .progress = progress, .drawing = support::Drawing::On});
    support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
    engine::Screen::Get().Resize({1366, 768});
    for (int language = 0; language < std::ssize(kLanguages); ++language) {
        const std::string name = prefix + "-" + std::string(kLanguages[language].tag);
        // Comes before the language is changed, so a filter for one language skips the waiting for
        // all the others. The room then goes straight from its current language to the wanted one.
        if (!album.Wants(name))
            continue;
        // Takes the position in kLanguages, the same index that gave the tag in the picture's
        // name. The change comes before `show`, so that what `show` opens is already in the new
        // language.
        SettingsUI::Instance->ChangeLanguage(language);
        host.Wait(0.6F);
        show(host, player);
        album.Save(name, host.Screenshot());
        putBack(host);
        // The undoing gets time to finish too, before the next language is set.
        host.Wait(0.6F);
    }
}

/// A new seat in the hand, and the tips beside it.
const gallery::Page kCreativeCarrying("creative-carrying", [](const gallery::Album& album) {
    InEveryLanguage(
        album, "creative-carrying",
        [](support::GameHost& host, support::SimulatedPlayer& player) {
            // The category's buttons may still be there from the language before. It is opened
            // only when none are found, so the click is not repeated on an open palette.
            if (host.Root().FindAllInChildren<CreatingItemButtonUI>().empty()) {
                player.Click(*host.Root().FindDescendant("Seating"));
                host.Wait(0.6F);
            }
            // The list is searched afresh, since the click above may just have made the buttons.
            // At least one must exist by now, as front() of an empty list is undefined.
            player.Click(host.Root().FindAllInChildren<CreatingItemButtonUI>().front()->entity());
            host.Wait(0.6F);
        },
        [](support::GameHost&) { MovementSystem::Instance->RemoveCarried(); });
});

/// What the brush button explains.
const gallery::Page kCreativeHelp("creative-help", [](const gallery::Album& album) {
    InEveryLanguage(
        album, "creative-help",
        [](support::GameHost& host, support::SimulatedPlayer& player) {
            // FindDescendant's result is dereferenced unchecked, so the button must keep this
            // name.
            player.Click(*host.Root().FindDescendant("CreativeHelpButton"));
            host.Wait(0.6F);
        },
        [](support::GameHost& host) { host.input.Press(engine::Key::Escape); });
});

} // namespace
