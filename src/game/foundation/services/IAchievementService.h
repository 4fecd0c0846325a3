#pragma once

#include "game/foundation/services/AllServices.h"

#include <string>

namespace game {

/// The platform's achievements. The game asks again and again; unlocking what is unlocked must do nothing.
class IAchievementService : public IService {
public:
    virtual void Unlock(const std::string& id, int number) = 0;
};

} // namespace game
