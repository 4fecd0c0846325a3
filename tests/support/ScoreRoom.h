#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/Assets.h"
#include "game/scenes/interface/BuildInterface.h"

namespace support {

/// A bare floor with the score interface over it, and no story, menu or choice window. Give Builder() to a GameHost,
/// which must not outlive this.
class ScoreRoom {
public:
    /// The level offers one plant at each of these scores.
    ScoreRoom(const std::vector<int>& unlockScores, int goal);

    std::function<void(engine::Entity&)> Builder()
    {
        return [this](engine::Entity& root) { Build(root); };
    }

    /// As if a carry had just ended with this total.
    static void AnnounceTotal(int total);

    std::vector<game::ObjectSO> catalogue = game::Assets::Plants();
    game::LevelSettingsSO level;
    game::InterfaceParts parts;
    engine::Ref<engine::Entity> hud;

private:
    void Build(engine::Entity& root);
};

} // namespace support
