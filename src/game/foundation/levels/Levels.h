#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The levels' numbers and scene names. 0 to 10 are the story and 11 is the add-on chapter; each has a creative scene
/// too.
namespace game::Levels {

inline constexpr int kLastStory = 10;
inline constexpr int kAddOn = 11;
inline constexpr int kCount = 12;
/// A level's dialogues: 0 at its start, 1 halfway, 2 at its end.
inline constexpr int kDialogueCount = 3;
inline constexpr int kEndDialogue = 2;
/// Each level's act has its number; the last act is the title, shown until the opening story has been seen.
inline constexpr int kTitleAct = 12;
inline constexpr int kActCount = 13;

inline constexpr const char* kInitialScene = "Initial";
inline constexpr const char* kMenuScene = "Menu";

/// "Level_3_New", or "Level_DLC_Korvesa"; empty for a number that is no level.
std::string Scene(int level);
/// "Level_3_CreativeMode", or "Level_DLC_Korvesa_CreativeMode"; empty for a number that is no level.
std::string CreativeScene(int level);

/// The level that a story, add-on or creative scene belongs to.
std::optional<int> NumberOf(std::string_view scene);
/// One of the eleven; the add-on chapter is not among them.
bool IsStory(std::string_view scene);
bool IsAddOn(std::string_view scene);
bool IsCreative(std::string_view scene);
int ActOf(std::string_view scene);

/// The key of PlayerProgress::DialogsStart: "Level_3_New2".
std::string DialogueKey(const std::string& scene, int id);
/// Every level has all three, but that level 7 has none at its end.
bool HasDialogue(std::string_view scene, int id);

} // namespace game::Levels
