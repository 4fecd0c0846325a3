/*
 * Lays out a modal window with a line each for music, sound, language and window mode, and stores
 * the controls in a SettingsUI on the window's root. One helper makes the icon and label of a line
 * and returns the line, so that the caller can append the control. No setting is read or applied
 * here. The language names are typed out while their tags come from kLanguages, so both lists must
 * keep the same order.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/translation/Languages.h"
#include "game/foundation/translation/LocalizedDropdown.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/menu/SettingsUI.h"

namespace game {

namespace {

using namespace engine;

constexpr float kControlWidth = 520;

Widget AddLine(Widget body, const std::string& icon, const std::string& key)
{
    const Widget line = body.AddRow(16).Named(key).Size(900, 76);
    line.AddIcon(icon, 44);
    // Growing takes up the width that the control leaves free, which pushes the control to the
    // right end of the line.
    line.AddText(Tr(key), "strong").Grow().Aligned(TextAlign::Left).OneLine();
    return line;
}

void AddVolume(Widget line, Ref<Slider>& volume, Ref<Toggle>& mute)
{
    // As wide as the dropdowns, so that all the controls share one column.
    const Widget controls = line.AddRow(14, Align::End).Width(kControlWidth);
    volume = controls.AddSlider(320);
    controls.AddSpace();
    controls.AddIcon("sound_off", 36).Tint("muted");
    mute = controls.AddToggle();
}

} // namespace

void BuildSettingsWindow(Widget canvas)
{
    const ModalWindow window = canvas.AddWindow("Settings", Tr("Menu.Settings"), 1020);
    auto& settings = window.root.Add<SettingsUI>();
    settings.exitButton = window.close;
    AddVolume(AddLine(window.body, "music", "Settings.Music"), settings.musicSlider, settings.musicButton);
    AddVolume(AddLine(window.body, "sound", "Settings.Sound"), settings.soundSlider, settings.soundButton);

    // Each language goes by its own name, so that anyone can find theirs from any other.
    settings.languageDropdown =
        AddLine(window.body, "globe", "Settings.Language")
            .AddDropdown({"English", "Русский", "日本語", "Deutsch", "Français", "Español", "简体中文", "繁體中文",
                          "한국어", "Português (Brasil)", "Українська", "ไทย", "Türkçe", "Саха тыла"},
                         kControlWidth);
    // And in its own letters: the Chinese and Japanese names each with the glyph shapes of their own script.
    for (const LanguageInfo& language : kLanguages)
        settings.languageDropdown->optionLanguages.emplace_back(language.tag);
    // Starts without options: these choices are translated, so the LocalizedDropdown below is
    // given their keys instead.
    const Widget modes = AddLine(window.body, "screen", "Settings.Window").AddDropdown({}, kControlWidth);
    modes.Add<LocalizedDropdown>(
        std::vector<std::string>{"Settings.Window_0", "Settings.Window_1", "Settings.Window_2", "Settings.Window_3"});
    settings.windowModeDropdown = modes;
}

} // namespace game
