#pragma once

#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISaveLoadService.h"

namespace game {

class LocalizedLabel;

/// Tells the player, in a line of the game's own, when a damaged save was kept aside or a save could not be written.
/// It lives as long as the game, over the rooms and the curtain, since a save may fail while the curtain is down.
class SaveNoticeUI final : public engine::Component {
public:
    /// Hidden between notices.
    Ref<engine::Opacity> card;
    Ref<LocalizedLabel> text;
    /// How long a notice stays in full once the curtain is up, so that it is not missed behind the loading screen.
    float seconds = 6;

    /// At once, in place of any other.
    void Show(SaveNotice notice);

private:
    void OnUpdate() override;

    engine::Tween fading;
    /// Of the notice that is shown, none when there is none.
    float secondsLeft = 0;
};

} // namespace game
