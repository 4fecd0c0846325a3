#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// The menu's buttons to the maker's pages.
class SocialsLinkUI final : public engine::Component {
public:
    Ref<engine::Button> tiktokButton;
    Ref<engine::Button> twitterButton;
    Ref<engine::Button> discordButton;

private:
    void OnStart() override;
};

} // namespace game
