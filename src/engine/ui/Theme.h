#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/PanelStyle.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class Json;

/// content/theme.json. Asking for a name that it lacks throws ContentError.
class Theme {
public:
    struct PanelLook {
        Color color;
        PanelStyle style;
    };
    struct TextLook {
        Color color;
        TextStyle style;
        float outlineWidth = 0;
        Color outlineColor;
    };
    struct ButtonLook {
        PanelLook panel;
        Color ink;
    };

    /// Read once for the whole process.
    static const Theme& Get();

    Color ColorNamed(const std::string& name) const;
    /// For a name or for "#rrggbb[aa]".
    std::optional<Color> FindColor(const std::string& nameOrCode) const;
    const PanelLook& PanelNamed(const std::string& name) const;
    const TextLook& TextNamed(const std::string& name) const;
    const ButtonLook& ButtonNamed(const std::string& name) const;
    /// The opening tags that <style=Name> stands for.
    std::optional<std::string> FindTagStyle(const std::string& name) const;
    /// The icon that <sprite index=N> stands for.
    std::optional<std::string> FindNumberedIcon(const std::string& number) const;

private:
    explicit Theme(const Json& file);

    Color ReadColor(const Json& look, const char* key, Color fallback) const;
    PanelLook ReadPanel(const Json& look) const;
    TextLook ReadText(const Json& look, const Json& fonts) const;

    std::map<std::string, Color> colors;
    std::map<std::string, PanelLook> panels;
    std::map<std::string, TextLook> texts;
    std::map<std::string, ButtonLook> buttons;
    std::map<std::string, std::string> tagStyles;
    std::map<std::string, std::string> numberedIcons;
};

} // namespace engine
