/*
 * Turns achievement and analytics calls into info lines in the log. No state is kept, so a
 * repeated unlock is simply logged again, as in "Achievement COINS_15 (15)".
 */
#include "game/foundation/services/LoggedServices.h"

#include "engine/core/Log.h"

namespace game {

void LoggedAchievements::Unlock(const std::string& id, int number)
{
    engine::Log::Info("Achievement " + id + " (" + std::to_string(number) + ")");
}

void LoggedAnalytics::Initialize()
{
    engine::Log::Info("Game started");
}

void LoggedAnalytics::LevelComplete(const std::string& sceneName, int totalScore)
{
    engine::Log::Info("Level complete: " + sceneName + ", score " + std::to_string(totalScore));
}

} // namespace game
