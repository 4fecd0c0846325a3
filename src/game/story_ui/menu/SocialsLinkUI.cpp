/*
 * Binds each social button to its configured address at the start; one without an address is
 * disabled.
 */
#include "game/story_ui/menu/SocialsLinkUI.h"

#include "engine/ui/Button.h"
#include "game/story_ui/menu/OutwardLinks.h"

namespace game {

void SocialsLinkUI::OnStart()
{
    BindLink(*tiktokButton, OutwardLinks::Get().tiktok);
    BindLink(*twitterButton, OutwardLinks::Get().twitter);
    BindLink(*discordButton, OutwardLinks::Get().discord);
}

} // namespace game
