#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class CutsceneUI;

/// The title screen over the first room of a run, and the pause menu afterwards. Its buttons change the level or open
/// one of its windows. It must start before them: it then hears Escape first, and sees that a window is open.
class MainMenuUI final : public engine::Component {
public:
    struct OnResumeButtonEventArgs {
        /// True when the menu hides and the room's own interface is to show.
        bool toggleGameMenu;
    };

    static inline Ref<MainMenuUI> Instance;

    Ref<engine::Button> resumeButton;
    Ref<engine::Button> quitButton;
    Ref<engine::Button> wishlistButton;
    Ref<engine::Button> creativeModeButton;
    Ref<engine::Button> storyModeButton;
    Ref<engine::Button> newGameButton;
    Ref<engine::Button> restartLevelButton;
    Ref<engine::Button> settingsButton;
    Ref<engine::Button> closeMainMenuButton;
    Ref<engine::Button> creditsButton;
    Ref<engine::Button> dLCButton;
    Ref<Entity> infoCreativeMode;
    Ref<Entity> firstLaunchBlocker;
    Ref<CutsceneUI> cutscene;
    Ref<engine::Label> version;

    Event<OnResumeButtonEventArgs> OnResumeButton;
    Event<> OnQuitButton;
    Event<> OnNewGameButton;
    Event<> OnRestartLevelButton;
    Event<> OnSettingsButton;
    Event<> OnWishlistButton;
    Event<> OnCreativeModeButton;
    Event<> OnDlcButton;
    Event<> OnCreditsButton;

    /// One of the menu's windows is open: the menu ignores its own controls and refuses to hide.
    bool InnerWindowOpen = false;
    bool isActive = false;

    void Hide();
    void Show();
    /// Opens a closed menu and closes an open one, unless a window lies over it or over the room, or a drawer of the
    /// room's interface is open, which is shut instead.
    void CloseMainMenu();
    void Quit();
    void StartNewGame() { OpenWindow(OnNewGameButton); }
    void StartLevelOver() { OpenWindow(OnRestartLevelButton); }
    void SetNewGameStarted();
    void StoryModeButton();
    void CreativeModeButton(int levelNumber) const;
    void DLCButton(const std::string& dlcLevelName) const;
    void OnButtonPoint(int index);
    bool IsActive() const { return isActive; }
    void ToggleMainMenu(bool value) { isActive = value; }
    static void UpdateVersion();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void BindButtons();
    void BindGamepad();
    void ChooseButtons();
    void OpenWindow(const Event<>& window);
    void Navigate(int step);
    void Submit();
    void UpdateButtonSelection() const;
    void CheckNewCreativeModeLevel();

    PlayerInputActions playerInputActions;
    std::vector<Ref<engine::Button>> menuButtons;
    int currentButtonIndex = 0;
    engine::Tween infoAnimation;
    Vec3 infoPosition;
    bool doubleClickProtection = false;
};

} // namespace game
