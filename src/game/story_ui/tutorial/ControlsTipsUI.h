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
    /// The same three while the carried thing follows a mouse or a gamepad, as it does after a press on it or on Move:
    /// the next click sets it down, wherever the button went up.
    Ref<Entity> plantFollowingTips, lampHumidifierFollowingTips, itemFollowingTips;
    /// While it turns with the pointer until the next click.
    Ref<Entity> turningTips;

    void ShowCameraTips() { applying = cameraTips; }
    void ShowPlantTips() { applying = plantTips; }
    void ShowLampHumidifierTips() { applying = lampHumidifierTips; }
    void ShowItemTips() { applying = itemTips; }
    /// Picks the group from what the pick-up announced, a plant first.
    void CheckWhatIsMoving();

private:
    void OnStart() override;
    void OnUpdate() override;
    /// The group that says what the controls do at this very moment.
    Ref<Entity> Current() const;

    /// The tips for what the player is doing, shown whenever the room is in view.
    Ref<Entity> applying;
    bool isPlantMoving = false;
    bool isLampHumidifierMoving = false;
};

} // namespace game
