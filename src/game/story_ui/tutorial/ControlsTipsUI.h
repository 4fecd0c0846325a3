#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Shows the controls that apply now: the camera's, or those of what is being carried.
class ControlsTipsUI final : public engine::Component {
public:
    Ref<Entity> cameraTips;
    Ref<Entity> plantTips;
    /// For anything else, by what a secondary press does to it: switches it, puts it away, or nothing.
    Ref<Entity> deviceTips;
    Ref<Entity> creativeItemTips;
    Ref<Entity> itemTips;

private:
    void OnStart() override;
    void CheckWhatIsMoving() const;
    void ShowOnly(const Ref<Entity>& tips) const;
};

} // namespace game
