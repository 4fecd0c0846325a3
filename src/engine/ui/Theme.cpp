/*
 * Turns the theme file into lookup tables of colours, panel, text and button looks, tag styles and
 * numbered icons. The tables are filled in the constructor, which runs on the first call of Get,
 * and the public methods only read them. Colours are filled first because the looks may refer to
 * them by name. Lookups by the Named methods throw for an unknown name, whereas the Find methods
 * return an empty optional and leave the decision to the caller.
 */
#include "engine/ui/Theme.h"

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"
#include "engine/ui/Tone.h"

namespace engine {
namespace {

constexpr const char* kFile = "theme.json";

// Returns a reference into the table, not a copy. The error names the full path of what is
// lacking: section "panels" and name "card" give "panels.card".
template <typename T>
const T& Named(const std::map<std::string, T>& table, const std::string& section, const std::string& name)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw ContentError(kFile, section + "." + name, "is missing");
    return found->second;
}

template <typename T>
std::optional<T> Find(const std::map<std::string, T>& table, const std::string& name)
{
    const auto found = table.find(name);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

// May be what loads the theme. The Theme constructor must therefore not build a Tone from a name:
// that would enter Get again while its static is still being initialised, which is undefined.
// ReadColor asks its own table instead.
Tone::Tone(const char* name) : color(Theme::Get().ColorNamed(name)) {}

const Theme& Theme::Get()
{
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const Theme theme(Json::Load(kFile));
    return theme;
}

Theme::Theme(const Json& file)
{
    // Has to come before the panels, texts and buttons, whose ReadColor calls look names up in
    // this table.
    for (const auto& [name, color] : file["colors"].Members())
        colors[name] = color.As<Color>();
    for (const auto& [name, look] : file["panels"].Members())
        panels[name] = ReadPanel(look);
    for (const auto& [name, look] : file["texts"].Members())
        texts[name] = ReadText(look, file["fonts"]);
    // One object describes both parts: ReadPanel takes the panel's keys from it, and "ink" is read
    // beside them.
    for (const auto& [name, look] : file["buttons"].Members())
        buttons[name] = {ReadPanel(look), ReadColor(look, "ink", {})};
    for (const auto& [name, tags] : file["tagStyles"].Members())
        tagStyles[name] = tags.As<std::string>();
    for (const auto& [number, icon] : file["numberedIcons"].Members())
        numberedIcons[number] = icon.As<std::string>();
    // Comes after all the sections, so that the keys used above have been read by then.
    file.RejectUnreadKeys();
}

Color Theme::ColorNamed(const std::string& name) const
{
    return Named(colors, "colors", name);
}

std::optional<Color> Theme::FindColor(const std::string& nameOrCode) const
{
    // The first character decides, so a colour whose name began with # would not be found in the
    // table.
    return nameOrCode.starts_with('#') ? Color::Parse(nameOrCode) : Find(colors, nameOrCode);
}

const Theme::PanelLook& Theme::PanelNamed(const std::string& name) const
{
    return Named(panels, "panels", name);
}

const Theme::TextLook& Theme::TextNamed(const std::string& name) const
{
    return Named(texts, "texts", name);
}

const Theme::ButtonLook& Theme::ButtonNamed(const std::string& name) const
{
    return Named(buttons, "buttons", name);
}

std::optional<std::string> Theme::FindTagStyle(const std::string& name) const
{
    return Find(tagStyles, name);
}

std::optional<std::string> Theme::FindNumberedIcon(const std::string& number) const
{
    return Find(numberedIcons, number);
}

Color Theme::ReadColor(const Json& look, const char* key, Color fallback) const
{
    // A missing key gives the fallback, but a key with an unknown colour is an error. Fail must
    // not return, since the optional is dereferenced after it.
    const std::optional<Json> value = look.Find(key);
    if (!value)
        return fallback;
    const std::optional<Color> color = FindColor(value->As<std::string>());
    if (!color)
        value->Fail("is neither a colour nor the name of one");
    return *color;
}

Theme::PanelLook Theme::ReadPanel(const Json& look) const
{
    const PanelStyle plain;
    // Missing numbers become 0, while missing gradient, border and shadow colours keep the
    // defaults of PanelStyle. The designated initialisers must stay in the order in which
    // PanelStyle declares its fields.
    return {ReadColor(look, "color", {}),
            {.radius = look.Get("radius", 0.0F),
             .gradient = ReadColor(look, "gradient", plain.gradient),
             .borderWidth = look.Get("border", 0.0F),
             .borderColor = ReadColor(look, "borderColor", plain.borderColor),
             .lip = look.Get("lip", 0.0F),
             .shadowBlur = look.Get("blur", 0.0F),
             .shadowDrop = look.Get("drop", 0.0F),
             .shadowColor = ReadColor(look, "shadow", plain.shadowColor)}};
}

Theme::TextLook Theme::ReadText(const Json& look, const Json& fonts) const
{
    return {ReadColor(look, "color", {}),
            {.font = fonts["regular"].As<std::string>(),
             .boldFont = fonts["bold"].As<std::string>(),
             .size = look["size"].As<float>(),
             .bold = look.Get("bold", false),
             .leading = look.Get("leading", 0.0F)},
            look.Get("outline", 0.0F),
            ReadColor(look, "outlineColor", {})};
}

} // namespace engine
