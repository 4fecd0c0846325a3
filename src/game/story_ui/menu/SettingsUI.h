#pragma once

#include "game/foundation/services/ISavedProgress.h"
#include "game/story_ui/menu/MenuWindow.h"

namespace engine {
class Dropdown;
class Slider;
class Toggle;
} // namespace engine

namespace game {

/// Volumes, language and window mode. The progress record is their one home: a change goes there at once, so there
/// is nothing left to write at a save.
class SettingsUI final : public MenuWindow, public ISavedProgressReader {
public:
    static inline Ref<SettingsUI> Instance;

    SettingsUI();

    /// On means muted.
    Ref<engine::Toggle> musicButton;
    Ref<engine::Toggle> soundButton;
    Ref<engine::Slider> soundSlider;
    Ref<engine::Slider> musicSlider;
    Ref<engine::Dropdown> languageDropdown;
    Ref<engine::Dropdown> windowModeDropdown;

    /// An index that names no language is kept, and gives English.
    void ChangeLanguage(int index) const;
    void OnMusicButtonClick(bool music) const;
    void OnSoundButtonClick(bool sound) const;
    void OnMusicSliderChanged(float newVolume) const;
    void OnSoundSliderChanged(float newVolume) const;
    /// An index that names no mode changes nothing.
    void ToggleFullscreen(int mode) const;
    void SetFullscreenMode() const { ToggleFullscreen(0); }

    void LoadProgress(const PlayerProgress& progress) override;

private:
    void OnCreate() override { Instance = this; }
    void Bind() override;
    void OnOpening() override;
};

} // namespace game
