#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Shows the controls that apply now: the camera's, or those of what is being carried.
class ControlsTipsUI final : public engine::Component {
public:
    Ref<Entity> cameraTips;
    Ref<Entity> plantTips;
    Ref<Entity> lampHumidifierTips;
    Ref<Entity> itemTips;

private:
    void OnStart() override;
    void CheckWhatIsMoving() const;
    void ShowOnly(const Ref<Entity>& tips) const;

    bool isLampHumidifierMoving = false;
};

} // namespace game
