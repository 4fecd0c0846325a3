/*
 * Carries each setting from its control to the progress record and to the system that applies it.
 * Opening the window copies the record into the controls, and a change by the player goes the
 * other way through one handler per control. The four sound handlers store their value and then
 * share one function that applies all volumes from the record. Loading a save applies language and
 * volumes, but not the window mode.
 */
#include "game/story_ui/menu/SettingsUI.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/save/PlayerProgress.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/foundation/sound/AudioController.h"
#include "game/foundation/sound/MusicManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/startup/WindowModes.h"
#include "game/foundation/translation/Languages.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/story_ui/menu/MainMenuUI.h"

namespace game {

namespace {

void ApplyVolumes()
{
    const PlayerProgress& progress = CurrentProgress();
    AudioController::Instance->MuteMusic(progress.MuteMusic);
    MusicManager::Instance->ChangeVolume(engine::Clamp01(progress.MusicVolume));
    AudioController::Instance->MuteSound(progress.MuteSound);
    // While sound is muted its volume is only stored. A slider moved to 0.4 then takes effect when
    // unmuting comes through here again.
    if (!progress.MuteSound)
        SoundManager::Instance->ChangeVolume(engine::Clamp01(progress.SoundVolume));
}

} // namespace

SettingsUI::SettingsUI() : MenuWindow(&MainMenuUI::OnSettingsButton, GamepadBack::Closes) {}

void SettingsUI::Bind()
{
    musicButton->OnChanged.Subscribe(this, &SettingsUI::OnMusicButtonClick);
    soundButton->OnChanged.Subscribe(this, &SettingsUI::OnSoundButtonClick);
    musicSlider->OnChanged.Subscribe(this, &SettingsUI::OnMusicSliderChanged);
    soundSlider->OnChanged.Subscribe(this, &SettingsUI::OnSoundSliderChanged);
    languageDropdown->OnChanged.Subscribe(this, &SettingsUI::ChangeLanguage);
    windowModeDropdown->OnChanged.Subscribe(this, &SettingsUI::ToggleFullscreen);
}

// The silent setters keep the change handlers from running just because the window shows the
// stored values.
void SettingsUI::OnOpening()
{
    const PlayerProgress& progress = CurrentProgress();
    musicButton->SetOnSilently(progress.MuteMusic);
    soundButton->SetOnSilently(progress.MuteSound);
    musicSlider->SetValueSilently(progress.MusicVolume);
    soundSlider->SetValueSilently(progress.SoundVolume);
    languageDropdown->SetValueSilently(progress.Language);
    windowModeDropdown->SetValueSilently(progress.WindowMode);
}

void SettingsUI::ChangeLanguage(int index) const
{
    // The language is switched first, so that the texts refreshed below come out in the new one.
    LocalizationManager::SetLanguage(LanguageName(index));
    CurrentProgress().Language = index;
    // There may be no current task, and then only the plants are refreshed.
    if (const Ref<ITask> tasks = AllServices::Single<ITaskService>()->GetCurrentTask())
        tasks->UpdateSliders();
    CollectionManager::Instance->LocalizePlants();
}

void SettingsUI::OnMusicButtonClick(bool music) const
{
    CurrentProgress().MuteMusic = music;
    ApplyVolumes();
}

void SettingsUI::OnSoundButtonClick(bool sound) const
{
    CurrentProgress().MuteSound = sound;
    ApplyVolumes();
}

void SettingsUI::OnMusicSliderChanged(float newVolume) const
{
    CurrentProgress().MusicVolume = newVolume;
    ApplyVolumes();
}

void SettingsUI::OnSoundSliderChanged(float newVolume) const
{
    CurrentProgress().SoundVolume = newVolume;
    ApplyVolumes();
}

void SettingsUI::ToggleFullscreen(int mode) const
{
    // Checked before anything is applied or stored, so the record keeps its last valid mode.
    if (mode < 0 || mode >= kWindowModeCount)
        return;
    ApplyWindowMode(mode);
    CurrentProgress().WindowMode = mode;
}

void SettingsUI::LoadProgress(const PlayerProgress& progress)
{
    ChangeLanguage(progress.Language);
    // Reads the current progress record, not the argument, so the two must agree by now.
    ApplyVolumes();
}

} // namespace game
