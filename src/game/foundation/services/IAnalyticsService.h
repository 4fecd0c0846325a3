/*
 * Declares what the game reports about itself: its start and a completed level.
 */
#pragma once

#include "game/foundation/services/AllServices.h"

#include <string>

namespace game {

class IAnalyticsService : public IService {
public:
    virtual void Initialize() = 0;
    virtual void LevelComplete(const std::string& sceneName, int totalScore) = 0;
};

} // namespace game
