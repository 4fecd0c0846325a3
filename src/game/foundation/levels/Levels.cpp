/*
 * Converts between level numbers and scene names. Name builds both kinds of scene name, and
 * NumberOf reverses it by trying each level in turn, so the questions about a scene rest on the
 * same spelling.
 */
#include "game/foundation/levels/Levels.h"

namespace game::Levels {
namespace {

constexpr int kLevelWithoutEndDialogue = 7;

std::string Name(int level, const char* storySuffix, const char* addOnSuffix)
{
    if (level == kAddOn)
        return std::string("Level_DLC_Korvesa") + addOnSuffix;
    return level >= 0 && level <= kLastStory ? "Level_" + std::to_string(level) + storySuffix : "";
}

} // namespace

std::string Scene(int level)
{
    return Name(level, "_New", "");
}

std::string CreativeScene(int level)
{
    return Name(level, "_CreativeMode", "_CreativeMode");
}

std::optional<int> NumberOf(std::string_view scene)
{
    // Name gives an empty string only for numbers outside this range, so an empty scene name
    // matches no level.
    for (int level = 0; level < kCount; ++level)
        if (scene == Scene(level) || scene == CreativeScene(level))
            return level;
    return std::nullopt;
}

bool IsStory(std::string_view scene)
{
    return NumberOf(scene) && !IsAddOn(scene) && !IsCreative(scene);
}

bool IsAddOn(std::string_view scene)
{
    return scene == Scene(kAddOn);
}

bool IsCreative(std::string_view scene)
{
    const std::optional<int> level = NumberOf(scene);
    return level && scene == CreativeScene(*level);
}

int ActOf(std::string_view scene)
{
    // Scenes that belong to no level, such as the menu, fall back to act 0, the same as level 0.
    return NumberOf(scene).value_or(0);
}

std::string DialogueKey(const std::string& scene, int id)
{
    return scene + std::to_string(id);
}

bool HasDialogue(std::string_view scene, int id)
{
    return id != kEndDialogue || scene != Scene(kLevelWithoutEndDialogue);
}

} // namespace game::Levels
