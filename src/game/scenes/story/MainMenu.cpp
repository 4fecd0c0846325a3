#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/SocialsLinkUI.h"
#include "game/story_ui/widgets/HoverColorUI.h"

namespace game {

namespace {

using namespace engine;

constexpr float kPanelWidth = 600;

Widget AddEntry(Widget list, const std::string& key)
{
    const Widget entry = list.AddCard("flat").Named(key).Tint("paper").Size(460, 74).Radius(37).Clickable();
    auto& hover = entry.Add<HoverColorUI>();
    hover.button = entry;
    hover.label = entry.AddText(Tr(key), "heading").FontSize(32).Fill({24, 6, 24, 6}).Centered().OneLine();
    hover.wantedColor = Tone("leaf").color;
    hover.wantedTextColor = Tone("cream").color;
    return entry;
}

void AddEntries(Widget panel, MainMenuUI& menu)
{
    // Whichever of them a kind of room hides, the rest stand in the order that the gamepad walks them.
    const Widget list = panel.AddColumn(12);
    menu.resumeButton = AddEntry(list, "Menu.Resume");
    menu.newGameButton = AddEntry(list, "Menu.NewGame");
    menu.restartLevelButton = AddEntry(list, "Menu.Restart");
    const Widget creative = AddEntry(list, "Menu.Creative");
    menu.creativeModeButton = creative;
    menu.storyModeButton = AddEntry(list, "Menu.Story");
    menu.creditsButton = AddEntry(list, "Menu.Credits");
    menu.dLCButton = AddEntry(list, "Menu.AddOn");

    const Widget marker = creative.AddPanel("badge").At(Anchor::TopRight, 10, 12).Row(0).Padding(14, 4);
    marker.AddText(Tr("Menu.New"), "light").FontSize(20).OneLine();
    menu.infoCreativeMode = marker;
}

void AddLinks(Widget root, MainMenuUI& menu)
{
    const Widget row = root.AddRow(14).At(Anchor::BottomRight, -32, 28);
    menu.wishlistButton = row.AddIconButton("heart", "secondary", 64).Named("Menu.Thanks");
    auto& links = row.Add<SocialsLinkUI>();
    links.tiktokButton = row.AddIconButton("play", "secondary", 64);
    links.twitterButton = row.AddIconButton("chat", "secondary", 64);
    links.discordButton = row.AddIconButton("people", "secondary", 64);
}

} // namespace

MainMenuUI& BuildMainMenu(Widget canvas)
{
    const Widget root = canvas.AddGroup("MainMenu").Fill().BlocksPointer();
    auto& menu = root.Add<MainMenuUI>();
    // Before the first game there is nothing to go back to, so the room is only a pale backdrop.
    menu.firstLaunchBlocker = root.AddCard("flat").Tint(Tone("cream").color.WithAlpha(0.2F)).Fill().Radius(0);

    const Widget panel = root.AddCard("window").At(Anchor::Left, 56).Width(kPanelWidth).Column(18).Padding(40, 36);
    panel.AddPicture(Sprite::Art("art/acts/12.svg"), 250, 175);
    panel.AddText(Tr("Game.Title"), "display").Tint("leafDark").MaxWidth(kPanelWidth - 80).OneLine();
    AddEntries(panel, menu);
    // No fixed widths: where both words do not fit, the row squeezes the longer one first, so a long word for
    // Settings does not make a short one for Quit shrink too.
    const Widget tools = panel.AddRow(16);
    menu.settingsButton = tools.AddButton(Tr("Menu.Settings"), "secondary", "settings").Named("Menu.Settings");
    menu.quitButton = tools.AddButton(Tr("Menu.Quit"), "secondary", "exit").Named("Menu.Quit");
    menu.version = panel.AddText("", "muted").FontSize(18);

    menu.closeMainMenuButton = root.AddIconButton("close").Named("Menu.Close").At(Anchor::TopRight, -32, -28);
    AddLinks(root, menu);
    BuildNewsPanel(root);
    return menu;
}

} // namespace game
