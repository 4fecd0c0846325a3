#pragma once

#include "engine/input/Devices.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Hides and shows the interface with a key, for a clear look at the room.
class HideUIScript final : public engine::Component {
public:
    engine::Key toggleKey = engine::Key::H;
    std::vector<Ref<Entity>> uiElements;

private:
    void OnUpdate() override;

    bool isVisible = true;
};

} // namespace game
