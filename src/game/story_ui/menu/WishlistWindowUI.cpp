/*
 * Opens on the menu's wishlist event or when the game is finished, and links its button to the
 * feedback address.
 */
#include "game/story_ui/menu/WishlistWindowUI.h"

#include "engine/ui/Button.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/OutwardLinks.h"

namespace game {

WishlistWindowUI::WishlistWindowUI() : MenuWindow(&MainMenuUI::OnWishlistButton, GamepadBack::Closes) {}

void WishlistWindowUI::Bind()
{
    BindLink(*feedbackButton, OutwardLinks::Get().feedback);
    // A creative room has no such window to listen to.
    if (nextLevelWindowUI)
        nextLevelWindowUI->OnGameFinished.Subscribe(this, &MenuWindow::Show);
}

} // namespace game
