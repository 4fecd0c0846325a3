#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// The one way to an achievement. It lives beside the bootstrapper, so every room has it.
class StoreIntergration final : public engine::Component {
public:
    static inline Ref<StoreIntergration> Instance;

    /// Ask whenever the condition holds; repeats do no harm. Without an achievement service nothing happens.
    void UnlockAchievement(const std::string& achievementID, int achievementNumber);
    /// Finishing a level earns no achievement.
    void UnlockLevelAchievement(int /*levelNumber*/) {}

private:
    void OnCreate() override { Instance = this; }
};

} // namespace game
