/*
 * Drives the title and pause menu. OnStart binds the buttons and input actions, fills the button
 * list for the current mode and only then shows or hides the menu, because showing it indexes that
 * list. From then on Show and Hide switch it, and OnResumeButton tells the room's interface to
 * give way or return. InnerWindowOpen blocks most actions while one of the menu's windows is open.
 * Pointing and stepping both move the highlight through OnButtonPoint.
 */
#include "game/story_ui/menu/MainMenuUI.h"

#include "engine/input/Devices.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/VectorArt.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Loader.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ISaveLoadService.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/story_ui/dialogue/CutsceneUI.h"
#include "game/story_ui/menu/GameMenuUI.h"
#include "game/story_ui/widgets/HoverColorUI.h"

#include <utility>

namespace game {

namespace {

constexpr float kMarkerTravel = 10;

} // namespace

void MainMenuUI::OnCreate()
{
    Instance = this;
    // Kept before the marker is first animated, so that each showing starts from the same place.
    infoPosition = infoCreativeMode->LocalPosition();
    UpdateVersion();
}

void MainMenuUI::OnStart()
{
    const bool firstLaunch = CurrentProgress().IsFirstLaunch;
    BindButtons();
    BindGamepad();
    ChooseButtons();
    closeMainMenuButton->entity().SetActive(!firstLaunch);
    firstLaunchBlocker->SetActive(firstLaunch);
    // Subscribed now even on the first launch, so that the menu hears Escape before the windows that close on it
    // and sees them still open: one press closes a window or toggles the menu, never both.
    InputManager::Instance->OnEscape.Subscribe(this, [this] {
        if (!CurrentProgress().IsFirstLaunch)
            CloseMainMenu();
    });

    // Reading the request also clears it, so it applies to one start only.
    if (std::exchange(AllServices::Single<Loader>()->showMenu, false))
        Show();
    else
        Hide();
}

void MainMenuUI::OnEnable()
{
    // Tied to the entity being active, so these actions are off while the menu is hidden.
    playerInputActions.MainMenu.Enable();
}

void MainMenuUI::OnDisable()
{
    playerInputActions.MainMenu.Disable();
}

void MainMenuUI::BindButtons()
{
    resumeButton->OnClick.Subscribe(this, &MainMenuUI::Hide);
    restartLevelButton->OnClick.Subscribe(this, &MainMenuUI::StartLevelOver);
    quitButton->OnClick.Subscribe(this, &MainMenuUI::Quit);
    closeMainMenuButton->OnClick.Subscribe(this, &MainMenuUI::CloseMainMenu);
    storyModeButton->OnClick.Subscribe(this, &MainMenuUI::StoryModeButton);
    wishlistButton->OnClick.Subscribe(this, [this] { OpenWindow(OnWishlistButton); });
    creditsButton->OnClick.Subscribe(this, [this] { OpenWindow(OnCreditsButton); });
    dLCButton->OnClick.Subscribe(this, [this] { OpenWindow(OnDlcButton); });
    settingsButton->OnClick.Subscribe(this, [this] { OpenWindow(OnSettingsButton); });
    newGameButton->OnClick.Subscribe(this, [this] {
        // There is nothing to lose yet on the first launch, so nothing to confirm.
        if (CurrentProgress().IsFirstLaunch)
            SetNewGameStarted();
        else
            StartNewGame();
    });
    creativeModeButton->OnClick.Subscribe(this, [this] {
        CurrentProgress().showNewCreativeModeLevel = false;
        infoCreativeMode->SetActive(false);
        OpenWindow(OnCreativeModeButton);
    });
}

void MainMenuUI::BindGamepad()
{
    // Wraps each handler in a check made at the press, not at binding: while an inner window is
    // open or gamePause is set, the action does nothing.
    const auto bind = [this](engine::InputAction& action, auto handler) {
        action.OnPerformed.Subscribe(this, [this, handler] {
            if (!InnerWindowOpen && !InputManager::Instance->gamePause)
                handler();
        });
    };
    auto& actions = playerInputActions.MainMenu;
    bind(actions.MoveUp, [this] { Navigate(-1); });
    bind(actions.MoveDown, [this] { Navigate(1); });
    bind(actions.Submit, [this] { Submit(); });
    // Raises the button's own event, so that the action takes the same path as a click.
    bind(actions.Settings, [this] { settingsButton->OnClick.Raise(); });
    bind(actions.ExitGame, [this] { quitButton->OnClick.Raise(); });
    bind(actions.CloseWindow, [this] { Hide(); });
}

void MainMenuUI::ChooseButtons()
{
    // Creative mode is tested first, then an add-on scene, known by its name in DLCProgress, and
    // the story is what remains. Each list leaves out the one button that its branch hides, and
    // its order is the order in which Navigate steps.
    const PlayerProgress& progress = CurrentProgress();
    if (progress.CreativeMode) {
        menuButtons = {resumeButton, newGameButton, creativeModeButton, storyModeButton, creditsButton, dLCButton};
        restartLevelButton->entity().SetActive(false);
    } else if (progress.DLCProgress.Contains(engine::Scene::Get().Name())) {
        menuButtons = {resumeButton, restartLevelButton, creativeModeButton, storyModeButton, creditsButton, dLCButton};
        newGameButton->entity().SetActive(false);
    } else {
        menuButtons = {resumeButton, newGameButton, restartLevelButton, creativeModeButton, creditsButton, dLCButton};
        storyModeButton->entity().SetActive(false);
    }

    for (int index = 0; index < std::ssize(menuButtons); ++index) {
        const Ref<engine::Button>& button = menuButtons[index];
        auto& hover = button->entity().Get<HoverColorUI>();
        // Resume and restart need a game already begun, and creative mode at least one opened
        // level; the other buttons keep the value they already had.
        if (button == resumeButton || button == restartLevelButton)
            hover.active = !progress.IsFirstLaunch;
        else if (button == creativeModeButton)
            hover.active = !progress.OpenedLevels.empty();
        hover.StartHover();
        hover.OnPoint.Subscribe(this, [this, index] { OnButtonPoint(index); });
        button->interactable = hover.active;
    }
    // With nothing to resume, the highlight starts on the new game.
    currentButtonIndex = progress.IsFirstLaunch ? 1 : 0;
}

void MainMenuUI::Hide()
{
    if (InnerWindowOpen)
        return;
    // Resume comes first in all three lists, so the menu reopens with it highlighted.
    currentButtonIndex = 0;
    isActive = false;
    // The exchange clears the flag as it tests it, so the next Hide skips this block.
    if (std::exchange(CurrentProgress().IsFirstLaunch, false)) {
        // The game has begun without the new-game button: from here on this is the pause menu.
        firstLaunchBlocker->SetActive(false);
        closeMainMenuButton->entity().SetActive(true);
        if (cutscene)
            cutscene->Show();
    }
    OnResumeButton.Raise({.toggleGameMenu = true});
    engine::Interface::Get().Select(nullptr);
    entity().SetActive(false);
    // The marker's tween repeats and Show starts a new one, so a tween left running would compete
    // for the same marker.
    infoAnimation.Kill();
    // The title's pictures are large, and not seen again until the menu is.
    engine::VectorArt::ForgetUnused();
}

void MainMenuUI::Show()
{
    InnerWindowOpen = false;
    isActive = true;
    // GameMenuUI takes this value as its own active state, so false puts the room's interface away
    // behind the menu.
    OnResumeButton.Raise({.toggleGameMenu = false});
    CheckNewCreativeModeLevel();
    entity().SetActive(true);
    UpdateButtonSelection();
}

void MainMenuUI::CloseMainMenu()
{
    // A window shuts itself on the same Escape; a drawer under it waits for the next one.
    const GameMenuUI& room = *GameMenuUI::Instance;
    // CloseShownDrawers must come last because it acts as well as answers: || stops at the first
    // true, so the drawers are left alone while a window is open.
    if (InnerWindowOpen || room.IsAnyOverlayWindowActive() || room.CloseShownDrawers())
        return;
    if (isActive)
        Hide();
    else
        Show();
}

void MainMenuUI::Quit()
{
    // The save comes before the window is asked for, so it happens even if OpenWindow then
    // declines because another window is open.
    AllServices::Single<ISaveLoadService>()->SaveProgress();
    OpenWindow(OnQuitButton);
}

void MainMenuUI::SetNewGameStarted()
{
    // StoryModeButton uses the same flag, so once either has started a load, the other does
    // nothing.
    if (std::exchange(doubleClickProtection, true))
        return;
    CurrentProgress().IsFirstLaunch = false;
    AllServices::Single<Loader>()->StartNewGame();
}

void MainMenuUI::StoryModeButton()
{
    // The window test comes first, so a click refused because of an open window does not use up
    // the flag.
    if (!InnerWindowOpen && !std::exchange(doubleClickProtection, true))
        AllServices::Single<Loader>()->LoadStoryModeLevel();
}

// The picker windows block a second click before they call this or DLCButton.
void MainMenuUI::CreativeModeButton(int levelNumber) const
{
    AllServices::Single<Loader>()->LoadCreativeModeLevel(levelNumber);
}

void MainMenuUI::DLCButton(const std::string& dlcLevelName) const
{
    AllServices::Single<Loader>()->LoadDLCLevel(dlcLevelName);
}

void MainMenuUI::OnButtonPoint(int index)
{
    // The exchange stores the new index and returns the old one. Moving from 2 to 3 returns 2 and
    // goes on to update the selection; pointing at 3 again returns 3 and stops. This also ends the
    // round trip when the pointer enter sent by UpdateButtonSelection reports the same button
    // back.
    if (InnerWindowOpen || std::exchange(currentButtonIndex, index) == index)
        return;
    UpdateButtonSelection();
}

void MainMenuUI::UpdateVersion()
{
    // Works through Instance and does nothing before a menu exists, which is why OnCreate sets
    // Instance before calling it.
    if (Instance)
        Instance->version->text = "Build " + std::string(engine::Platform::Version()) + "." + CurrentProgress().version;
}

void MainMenuUI::OpenWindow(const Event<>& window)
{
    if (InnerWindowOpen)
        return;
    isActive = false;
    window.Raise();
}

void MainMenuUI::Navigate(int step)
{
    const auto count = static_cast<int>(menuButtons.size());
    // Adding count keeps the left side of % from going negative. With six buttons, up from 0 gives
    // (0 + 6 - 1) % 6 = 5, and down from 5 gives 12 % 6 = 0.
    OnButtonPoint((currentButtonIndex + count + step) % count);
}

void MainMenuUI::Submit()
{
    // The stick's pointer may be on a button outside the list: then the press is that button's click.
    for (const engine::Button* button : entity().FindAllInChildren<engine::Button>())
        if (button->IsHovered() && !button->entity().Find<HoverColorUI>())
            return;
    // Spent before the click is raised, so that the same press does not also act on whatever the
    // click opens.
    engine::Devices::Get().UseUpPress();
    menuButtons[currentButtonIndex]->OnClick.Raise();
}

void MainMenuUI::UpdateButtonSelection() const
{
    Entity& current = menuButtons[currentButtonIndex]->entity();
    engine::Interface::Get().Select(&current);
    // The other buttons get a pointer exit before the current one gets its enter, so a single
    // button looks pointed at even when the highlight moved without a pointer.
    for (const Ref<engine::Button>& button : menuButtons)
        if (&button->entity() != &current)
            engine::Interface::SendPointerExit(button->entity());
    engine::Interface::SendPointerEnter(current);
}

void MainMenuUI::CheckNewCreativeModeLevel()
{
    infoCreativeMode->SetActive(CurrentProgress().showNewCreativeModeLevel);
    // The last tween may have been killed part-way, so the marker is put back first; it then
    // swings between its resting x and x + 10, a second each way.
    infoCreativeMode->SetLocalPosition(infoPosition);
    infoAnimation = Animate(*infoCreativeMode)
                        .LocalMoveXTo(infoPosition.x + kMarkerTravel, 1, engine::Ease::InOutSine)
                        .Repeat(engine::Loop::BackAndForth);
}

} // namespace game
