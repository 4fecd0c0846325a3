/*
 * Photographs the interface's windows once for each look, a pairing of screen size and language.
 * For a wanted look the page runs ShowFirstRoom in one host and then a Tour, whose methods all
 * play on in a second host. Their order matters, because each starts from the state the one before
 * it left, and the notices are pictured over the conversation. File names are the look's prefix
 * plus the window's name. The grid page stands apart and pictures its scene before and after a
 * click.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "gallery/Gallery.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/translation/Languages.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/progression/journal/JournalUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/scenes/GridScene.h"
#include "game/story_ui/dialogue/CutsceneUI.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/dialogue/DialogueUI.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/SettingsUI.h"
#include "game/story_ui/widgets/SaveNoticeUI.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"

namespace {

using namespace game;
using engine::Key;
using support::Named;

struct Look {
    std::string name;
    engine::Int2 screen;
    // Index into kLanguages; the looks that differ by screen keep 0.
    int language = 0;
};

constexpr engine::Int2 kSmall{1366, 768};

/// English at five shapes of screen, and every other language at the smallest.
std::vector<Look> Looks()
{
    std::vector<Look> looks{
        {"1366", kSmall}, {"2560", {2560, 1440}}, {"16x10", {1440, 900}}, {"4x3", {1024, 768}}, {"21x9", {1680, 720}}};
    // Starts at 1, as the looks above already cover language 0. With three languages this adds two
    // looks, seven in all.
    for (int language = 1; language < std::ssize(kLanguages); ++language)
        looks.push_back({std::string(kLanguages[language].tag), kSmall, language});
    return looks;
}

/// Opens each window of a story room in turn, and takes its picture.
class Tour {
public:
    // The host member is built before this body runs, so SettingsUI::Instance belongs to the new
    // game by now.
    Tour(const gallery::Album& album, std::string prefix, const Look& look) : album(album), prefix(std::move(prefix))
    {
        engine::Screen::Get().Resize(look.screen);
        SettingsUI::Instance->ChangeLanguage(look.language);
        // Keys for the room go unheard while the pointer is over the interface.
        host.input.MoveMouse(Vec2(look.screen) / 2.0F);
    }

    void MenuWindows()
    {
        // This Escape opens the menu, the one in SaveAndClose shuts the window a button opened,
        // and the last one below shuts the menu itself.
        host.input.Press(Key::Escape);
        Save("menu");
        for (const auto& [button, name] : {std::pair("Menu.Settings", "settings"),
                                           {"Menu.Credits", "credits"},
                                           {"Menu.Creative", "chapters"},
                                           {"Menu.AddOn", "add-on"},
                                           {"Menu.NewGame", "new-game"},
                                           {"Menu.Restart", "restart"},
                                           {"Menu.Quit", "quit"},
                                           {"Menu.Thanks", "end"}}) {
            Press(button);
            SaveAndClose(name);
        }
        host.input.Press(Key::Escape);
    }

    void RoomWindows()
    {
        Press("HelpButton");
        // Saves help-0 to help-5. The page is turned after each picture, the last included, and
        // that final turn goes unpictured.
        for (int page = 0; page < kHelpPages; ++page) {
            Save("help-" + std::to_string(page));
            Named("Help.Title").FindDescendant("NextPage")->Get<engine::Button>().OnClick.Raise();
        }
        host.input.Press(Key::Escape);
        Press("JournalButton");
        SaveAndClose("journal");
        // A key for the room, so the journal has to be closed again before it is pressed.
        host.input.Press(Key::N);
        host.Wait(3);
        ChooseNextPlantWindowUI& choice = *ChooseNextPlantWindowUI::Instance;
        // Takes the first card, so there must be at least one.
        choice.PlantChosen(*choice.Cards().front());
        SaveAndClose("cards");
        NextLevelButtonUI::Instance->ForcedNextLevel();
        SaveAndClose("summary");
    }

    /// The room's interface at its fullest.
    void CarryingWithACallWaiting()
    {
        // The call is left waiting before the plant is taken in hand, so that one picture holds
        // both.
        DialogueManager::Instance->OnDialogueLeft.Raise({.isPhone = true});
        const ObjectSO& plant = Assets::PlantOf(PlantName::Monstera);
        PlantCreatingSystem::Instance->CreatePlant(plant, plant.variantsList.front().GUID);
        Save("carrying");
        // Empties the hand again for the conversation that follows.
        MovementSystem::Instance->CancelMoving();
    }

    /// Up to the first line that has answers.
    void Conversation()
    {
        host.Progress().DialogsStart[Levels::DialogueKey(host.SceneName(), 0)] = true;
        DialogueManager::Instance->ShowStartingDialogue();
        const Entity& answer = DialogueUI::Instance->answerButtons[0]->entity();
        // Stops at the first answer; isActive ends the loop for a conversation that finishes
        // without one.
        while (DialogueManager::Instance->isActive && !answer.IsActive())
            DialogueManager::Instance->NextDialogue();
        host.Wait(8);
        Save("conversation");
    }

    /// Between the corners of the room's interface, over a conversation.
    void SaveNotices()
    {
        // The search takes in inactive entities, since the notice may be hidden until Show is
        // called.
        auto& notice = *engine::Scene::Get().World().FindInChildren<SaveNoticeUI>(engine::Search::IncludeInactive);
        notice.Show(SaveNotice::SetAside);
        Save("notice-set-aside");
        notice.Show(SaveNotice::Failed);
        Save("notice-failed");
    }

private:
    static constexpr int kHelpPages = 6;

    // Static, because it runs while host is being initialised and needs nothing of the object. The
    // levels are set after StartAfresh, so that call cannot undo them.
    static support::GameOptions Options()
    {
        PlayerProgress progress = support::QuietProgress();
        progress.StartAfresh();
        progress.OpenedLevels = {0, 1};
        return {.scene = Levels::Scene(1), .progress = progress, .drawing = support::Drawing::On};
    }

    // Raises the click directly, so the pointer stays where the constructor put it.
    static void Press(const std::string& button) { Named(button).Get<engine::Button>().OnClick.Raise(); }

    void Save(const std::string& name)
    {
        // Waits even when the picture is not wanted, so a filtered tour goes through the same
        // timing as a full one.
        host.Wait(1.5F);
        if (album.Wants(prefix + name))
            album.Save(prefix + name, host.Screenshot());
    }

    void SaveAndClose(const std::string& name)
    {
        Save(name);
        host.input.Press(Key::Escape);
        // Gives the window time to close before the next press.
        host.Wait(1.5F);
    }

    // A reference, so the album must outlive the tour.
    const gallery::Album& album;
    std::string prefix;
    support::GameHost host{Options()};
};

/// What only the first room has: a hint of the tutorial, and the picture story.
void ShowFirstRoom(const gallery::Album& album, const std::string& prefix, const Look& look)
{
    PlayerProgress progress = support::QuietProgress();
    progress.IsTutorial = true;
    progress.TutorialStep = 9;
    // The language goes in with the progress here, whereas Tour changes it in a running game.
    progress.Language = look.language;
    support::GameHost host({.scene = Levels::Scene(0), .progress = progress, .drawing = support::Drawing::On});
    engine::Screen::Get().Resize(look.screen);
    // The hint is pictured before the first Show and the opening after it. The second Show has no
    // picture.
    for (const char* name : {"hint", "opening"}) {
        host.Wait(1);
        if (album.Wants(prefix + name))
            album.Save(prefix + name, host.Screenshot());
        MainMenuUI::Instance->cutscene->Show();
    }
}

/// "window-1366-settings", "window-de-journal", "window-th-notice-failed".
const gallery::Page kWindows("window", [](const gallery::Album& album) {
    for (const Look& look : Looks()) {
        const std::string prefix = "window-" + look.name + "-";
        // Spares both hosts when the filter rules out the whole look; within a look, Wants decides
        // picture by picture.
        if (!album.WantsPage(prefix))
            continue;
        ShowFirstRoom(album, prefix, look);
        // The host in ShowFirstRoom is gone by now, so the two games do not overlap.
        Tour tour(album, prefix, look);
        tour.MenuWindows();
        tour.RoomWindows();
        tour.CarryingWithACallWaiting();
        tour.Conversation();
        tour.SaveNotices();
    }
});

const gallery::Page kGrid("grid", [](const gallery::Album& album) {
    support::GameHost host({.scene = Levels::Scene(0), .room = BuildGridScene, .drawing = support::Drawing::On});
    const Vec2 middle = Vec2(engine::Screen::Size()) / 2.0F;
    album.Save("grid-start", host.Screenshot());
    host.input.Click(engine::Camera::Main->WorldToScreen({0, 0.5F, 0}));
    // 15% beyond the middle both ways: on a 1000 by 800 screen, (500, 400) becomes (575, 460).
    host.input.MoveMouse(middle * 1.15F);
    host.Wait(1);
    album.Save("grid-carrying", host.Screenshot());
});

} // namespace
