/*
 * Builds the credits window: a scrolling column with a picture and the game's title, then the
 * people listed in credits.json, then a closing line.
 */
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/menu/CreditsWindowUI.h"

namespace game {

using namespace engine;

void BuildCreditsWindow(Widget canvas)
{
    const ModalWindow window = canvas.AddWindow("Credits", Tr("Menu.Credits"), 900);
    auto& credits = window.root.Add<CreditsWindowUI>();
    credits.exitButton = window.close;
    const Widget roll = window.body.AddScrollColumn(780, 660, 10);
    credits.scrollbar = roll;

    roll.Content().AddPicture(Sprite::Art("art/acts/12.svg"), 330, 231);
    roll.Content().AddText(Tr("Game.Title"), "title").Centered();
    const Json file = Json::Load("credits.json");
    // Each member's key is a translation key for the heading, whereas the names in its list are
    // shown just as written. A new group thus needs a text under its key, but no change here.
    for (const auto& [heading, names] : file.Members()) {
        roll.Content().AddSpace(24);
        roll.Content().AddHeading(Tr(heading)).Tint("leafDark").Centered();
        for (const std::string& name : names.AsList<std::string>())
            roll.Content().AddText(name).Centered();
    }
    roll.Content().AddSpace(40);
    roll.Content().AddHeading(Tr("End.Title")).Centered();
}

} // namespace game
