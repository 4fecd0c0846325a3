#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Shows the controls that apply now: the camera's, or those of what is being carried. They are all about the room, so
/// none shows while a window or a conversation lies over it.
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
    void OnUpdate() override;
    Ref<Entity> TipsForWhatIsCarried() const;

    /// The tips for what the player is doing, shown whenever the room is in view.
    Ref<Entity> applying;
};

} // namespace game
