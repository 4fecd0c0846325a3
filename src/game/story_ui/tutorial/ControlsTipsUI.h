#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Shows the controls that apply now: the camera's, or those of what is being carried, told apart by the carry's
/// announcements. They are all about the room, so none shows while a window or a conversation lies over it.
class ControlsTipsUI final : public engine::Component {
public:
    Ref<Entity> cameraTips;
    Ref<Entity> plantTips;
    /// For a lamp or a humidifier that a secondary press switches.
    Ref<Entity> lampHumidifierTips;
    /// For anything else.
    Ref<Entity> itemTips;

    void ShowCameraTips() { applying = cameraTips; }
    void ShowPlantTips() { applying = plantTips; }
    void ShowLampHumidifierTips() { applying = lampHumidifierTips; }
    void ShowItemTips() { applying = itemTips; }
    /// Picks the group from what the pick-up announced, a plant first.
    void CheckWhatIsMoving();

private:
    void OnStart() override;
    void OnUpdate() override;

    /// The tips for what the player is doing, shown whenever the room is in view.
    Ref<Entity> applying;
    bool isPlantMoving = false;
    bool isLampHumidifierMoving = false;
};

} // namespace game
