#include "engine/ui/Button.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/menu/GameMenuUI.h"
#include "game/story_ui/tutorial/CMTutorialUI.h"
#include "game/story_ui/tutorial/TutorialCreativeModeUI.h"
#include "game/story_ui/tutorial/TutorialEasyUI.h"
#include "game/story_ui/tutorial/TutorialWindowUI.h"

#include <array>

namespace game {

namespace {

using namespace engine;

struct Page {
    const char* icon;
    const char* key;
    bool inCreative = true;
};

/// A creative room keeps no score, so its book leaves out the page on points and coins.
constexpr std::array kPages{Page{"sprout", "Help.Plants"},     Page{"sun", "Help.Needs"},
                            Page{"coin", "Help.Score", false}, Page{"mouse_left", "Help.Mouse"},
                            Page{"gamepad", "Help.Gamepad"},   Page{"hand", "Help.Touch"}};

constexpr float kPageWidth = 860;

/// The icon, the title and the words of a page of help.
Widget WritePage(Widget page, const std::string& icon, const std::string& key)
{
    page.AddIcon(icon, 84);
    page.AddHeading(Tr(key + ".Title"));
    page.AddText(Tr(key)).Width(kPageWidth - 40).Grow().Aligned(TextAlign::Left, Align::Start);
    return page;
}

/// The pages of a book share one size, so that turning them moves neither the arrows nor the window.
Widget AddPage(Widget parent, const std::string& icon, const std::string& key)
{
    return WritePage(parent.AddColumn(14).Size(kPageWidth, 560), icon, key);
}

TutorialEasyUI& AddPages(Widget body, bool creative)
{
    const Widget book = body.AddRow(16);
    auto& pages = book.Add<TutorialEasyUI>();
    pages.buttonPrevious = book.AddIconButton("chevron_left").Named("PreviousPage");
    for (const Page& page : kPages)
        if (page.inCreative || !creative)
            pages.tutorialTextsList.push_back(AddPage(book, page.icon, page.key));
    pages.buttonNext = book.AddIconButton("chevron_right").Named("NextPage");
    return pages;
}

template <typename Window>
ModalWindow AddHelpWindow(Widget windows, Widget button, GameMenuUI& gameMenu, const std::string& titleKey)
{
    const ModalWindow window = windows.AddWindow(titleKey, Tr(titleKey), 1140);
    auto& help = window.root.Add<Window>();
    help.exitButton = window.close;
    button.Get<Button>().OnClick.Subscribe(&help, &HelpWindow::ToggleWindow);
    gameMenu.overlayWindows.push_back(window.root);
    return window;
}

} // namespace

void BuildHelp(Widget windows, Widget buttons, GameMenuUI& gameMenu, bool creative)
{
    const Widget button = buttons.AddIconButton("question").Named("HelpButton");
    const ModalWindow help = creative ? AddHelpWindow<CMTutorialUI>(windows, button, gameMenu, "Help.Title")
                                      : AddHelpWindow<TutorialWindowUI>(windows, button, gameMenu, "Help.Title");
    button.Get<Button>().OnClick.Subscribe(&AddPages(help.body, creative), &TutorialEasyUI::Show);

    if (creative) {
        const Widget welcome = buttons.AddIconButton("brush").Named("CreativeHelpButton");
        const ModalWindow window = AddHelpWindow<TutorialCreativeModeUI>(windows, welcome, gameMenu, "Menu.Creative");
        // A page alone is as tall as its words.
        WritePage(window.body.AddColumn(14).Width(kPageWidth), "sofa", "Help.Creative");
    }
}

} // namespace game
