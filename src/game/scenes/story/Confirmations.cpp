/*
 * Builds the windows that ask before a drastic step, and the one that ends the game. The three
 * questions differ only in their component type and text key, so one template makes them all; the
 * closing window has a picture and a feedback button instead of a yes and a no.
 */
#include "engine/ui/Button.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/menu/NewGameWindowUI.h"
#include "game/story_ui/menu/QuitGameWindowUI.h"
#include "game/story_ui/menu/RestartLevelWindowUI.h"
#include "game/story_ui/menu/WishlistWindowUI.h"

namespace game {

namespace {

using namespace engine;

// The key names the window and finds its texts: "Confirm.Quit" is the question and
// "Confirm.Quit.Title" the title. A Window type must have the members exitButton, noButton and
// yesButton.
template <typename Window>
void AddConfirmation(Widget canvas, const std::string& key)
{
    const ModalWindow window = canvas.AddWindow(key, Tr(key + ".Title"));
    auto& confirmation = window.root.Add<Window>();
    confirmation.exitButton = window.close;
    window.body.AddText(Tr(key)).Centered();
    const Widget buttons = window.body.AddRow(24, Align::Center);
    confirmation.noButton = buttons.AddButton(Tr("Menu.No"), "secondary").Named("No").MinSize(200, 0);
    confirmation.yesButton = buttons.AddButton(Tr("Menu.Yes")).Named("Yes").MinSize(200, 0);
}

} // namespace

void BuildConfirmations(Widget canvas)
{
    AddConfirmation<QuitGameWindowUI>(canvas, "Confirm.Quit");
    AddConfirmation<RestartLevelWindowUI>(canvas, "Confirm.Restart");
    AddConfirmation<NewGameWindowUI>(canvas, "Confirm.NewGame");
}

// Returns the entity of the window's root, which also holds the component, so that the caller can
// refer to the window later.
Entity& BuildEndOfGameWindow(Widget canvas)
{
    const ModalWindow window = canvas.AddWindow("EndOfGame", Tr("End.Title"), 960);
    auto& end = window.root.Add<WishlistWindowUI>();
    end.exitButton = window.close;
    window.body.AddPicture(Sprite::Art("art/story/opening_1.svg"), 760, 401);
    window.body.AddText(Tr("End.Text")).Centered();
    end.feedbackButton = window.body.AddButton(Tr("End.Feedback"), "primary", "mail");
    return window.root.entity();
}

} // namespace game
