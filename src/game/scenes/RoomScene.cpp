/*
 * Builds a playable room from the scene's name: input, the room itself, sound, progression, and
 * then the interface on stacked canvases. Story and creative rooms share that part; a creative one
 * then gets its catalogue, palettes and reset, and a story one its plant choice, tasks,
 * conversations and, in early levels, an opening and a tutorial. The helpers mostly connect events
 * and references between parts, some of them found by FindInChildren, so a part has to be built
 * before the helper that looks for it.
 */
#include "game/scenes/RoomScene.h"

#include "engine/model/Models.h"
#include "engine/scene/Opacity.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/creative/ItemCreatingSystem.h"
#include "game/foundation/Layers.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/input/CursorManager.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/sound/Ambience.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/journal/BuySkinWindowUI.h"
#include "game/progression/journal/JournalButtonUI.h"
#include "game/progression/journal/JournalUI.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/progression/score/NextLevelWindowUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/pets/AnimalAIClick.h"
#include "game/room/plants/ShowPlantInfoUI.h"
#include "game/scenes/BuildProgression.h"
#include "game/scenes/BuildSound.h"
#include "game/scenes/collection/CollectionInterface.h"
#include "game/scenes/creative/CatalogueFiles.h"
#include "game/scenes/creative/CreativeInterface.h"
#include "game/scenes/interface/BuildInterface.h"
#include "game/scenes/room/Room.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/scenes/things/RoomWidgets.h"
#include "game/story_ui/dialogue/CutsceneUI.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/dialogue/FloorsButtonLevel_2.h"
#include "game/story_ui/menu/GameMenuUI.h"
#include "game/story_ui/menu/MainMenuUI.h"
#include "game/story_ui/menu/WishlistWindowUI.h"
#include "game/story_ui/tutorial/TutorialUI.h"
#include "game/story_ui/widgets/HideUIScript.h"
#include "game/tasks/TaskScript.h"
#include "game/tasks/levels/LevelTasks.h"

namespace game {

namespace {

using engine::Widget;

constexpr int kLastTutorialLevel = 2;

/// The screen's canvases, from the back to the front. Components start in the order they were made, and whoever
/// subscribes to a press first hears it first; the order of the calls in BuildRoomScene matters for that reason.
struct Canvases {
    explicit Canvases(Entity& root) : root(root) {}

    Widget Add(const char* name, int order) const
    {
        return Widget::ScreenCanvas(root, name, order).OnLayer(Layers::kUI);
    }

    // Has to stay above the canvases: members are initialised in the order of declaration, and
    // their initialisers call Add, which reads root.
    Entity& root;
    Widget hudCanvas = Add("Hud", 10);
    /// Hidden while the menu is open, as its canvas is by the key that clears the screen.
    Widget hud = hudCanvas.AddGroup("GameMenu").Fill();
    Widget collection = Add("Collection", 20);
    Widget windows = Add("Windows", 25);
    Widget tutorial = Add("Tutorial", 30);
    Widget dialogue = Add("Dialogue", 40);
    Widget opening = Add("OpeningStory", 50);
    Widget menu = Add("Menu", 60);
    Widget menuWindows = Add("MenuWindows", 70);
};

// front() is taken as the first floor and back() as the second. In a room of one floor both would
// be the same one, so BuildRoomScene checks the number of floors before the call.
void AddFloors(const Room& room, Widget hud)
{
    SwitchFloorButton& floors = AddFloorSwitch(hud);
    floors.SecondFloor = room.floors.back().contents;
    floors.OutSideWalls = room.floors.back().outside;
    floors.FirstFloorBoundary = room.floors.front().boundary;
    floors.SecondFloorBoundary = room.floors.back().boundary;
    floors.CameraTarget = room.cameraRig;
    floors.CameraFirstFloorPosition = room.floors.front().cameraCenter;
    floors.CameraSecondFloorPosition = room.floors.back().cameraCenter;
}

/// Puts the menu's button in the top right corner, and returns the row for further round buttons beside it.
Widget AddCornerButtons(Widget hud, MainMenuUI& menu)
{
    const Widget button = hud.AddIconButton("menu").Named("MenuButton").At(engine::Anchor::TopRight, -32, -28);
    button.Get<engine::Button>().OnClick.Subscribe(&menu, &MainMenuUI::CloseMainMenu);
    // The row is anchored 90 units further in than the menu button, 122 against 32, which leaves
    // that button its place in the corner.
    return hud.AddRow(14).Named("CornerButtons").At(engine::Anchor::TopRight, -122, -28);
}

// Their canvas has order 70 against the menu's 60, so they open in front of it.
void AddMenuWindows(Widget canvas)
{
    BuildConfirmations(canvas);
    BuildSettingsWindow(canvas);
    BuildCreditsWindow(canvas);
    BuildChapterPicker(canvas);
    BuildAddOnWindow(canvas);
}

JournalUI& AddJournal(const Canvases& canvases, GameMenuUI& gameMenu)
{
    JournalUI& journal = BuildJournal(canvases.collection);
    BuildBuySkinWindow(canvases.collection);
    BuildJournalButton(canvases.hud, journal);
    // The game menu is told of both opening and closing; without the second it would go on taking
    // the journal for open.
    journal.OnShow.Subscribe(&gameMenu, [&gameMenu] { gameMenu.SetJournalWindowActive(true); });
    journal.OnHide.Subscribe(&gameMenu, [&gameMenu] { gameMenu.SetJournalWindowActive(false); });
    return journal;
}

ChooseNextPlantWindowUI& AddPlantChoice(Widget canvas, const InterfaceParts& parts, GameMenuUI& gameMenu)
{
    ChooseNextPlantWindowUI& choice = BuildChoiceWindow(canvas);
    choice.newPlantButtonUI = parts.newPlantButton;
    choice.OnShow.Subscribe(&gameMenu, [&gameMenu] { gameMenu.SetChooseNextPlantWindowActive(true); });
    // The button is captured by value: parts refers to a local of BuildRoomScene, which is gone
    // when the event comes.
    choice.OnExit.Subscribe(&gameMenu, [&gameMenu, button = parts.newPlantButton] {
        gameMenu.SetChooseNextPlantWindowActive(false);
        button->CheckVisibility(true);
    });
    // A choice clears the flag here too, without relying on OnExit, and gives the chosen plant a
    // button in the panel under its GUID.
    choice.OnNewPlantChosen.Subscribe(&gameMenu, [&gameMenu, panel = parts.plantPanel](const auto& chosen) {
        gameMenu.SetChooseNextPlantWindowActive(false);
        panel->SpawnButton(chosen.objectSo, chosen.GUID);
    });
    gameMenu.buildingUI = parts.plantPanel->entity();
    gameMenu.newScoreUI = parts.scoreBar;
    return choice;
}

void AddTasks(Entity& root, int level, const Room& room, const Canvases& canvases, Widget buttons, JournalUI& journal)
{
    auto& tasks = root.AddChild("Tasks").Add<TaskScript>(TasksOfLevel(level), room.roles, room.prizes);
    BuildToDoList(canvases.hud, buttons, tasks);
    journal.OnShow.Subscribe(&tasks, &TaskScript::JournalTask_Finished);
    // The pets are gathered once, so they must be in the room by now; one added later would not be
    // counted.
    for (AnimalAIClick* pet : root.FindAllInChildren<AnimalAIClick>()) {
        pet->OnCatInteracted.Subscribe(&tasks, &TaskScript::CatCountUpdate);
        pet->OnDogInteracted.Subscribe(&tasks, &TaskScript::DogCountUpdate);
    }
}

void AddConversations(Entity& root, const Canvases& canvases)
{
    Entity& story = root.AddChild("Story");
    story.Add<DialogueManager>(LoadDialogues(engine::Scene::Get().Name()));
    BuildDialogueBox(canvases.dialogue);
    BuildDialoguePrompt(canvases.hud);
    // The button exists if AddFloors ran before, which it does in a room of two floors; without it
    // the component is left out.
    if (auto* floors = root.FindInChildren<SwitchFloorButton>())
        story.Add<FloorsButtonLevel_2>().floorButton = floors;
}

void AddOpeningStory(Entity& root, Widget canvas, MainMenuUI& menu)
{
    CutsceneUI& cutscene = BuildOpeningStory(canvas);
    // Finds the background sounds that BuildSound added under root, so that call has to come first
    // or the cutscene would lack them.
    for (Ambience* ambience : root.FindAllInChildren<Ambience>())
        cutscene.ambient.emplace_back(ambience);
    menu.cutscene = cutscene;
}

void AddTutorial(Entity& root, Widget canvas, const InterfaceParts& parts, ChooseNextPlantWindowUI& choice,
                 MainMenuUI& menu)
{
    TutorialUI& tutorial = BuildTutorial(canvas);
    // Only faded out under the menu: it has to start, and go on listening, all the same.
    auto& opacity = canvas.Add<engine::Opacity>();
    // For example, an event with toggleGameMenu false sets alpha to 0.
    menu.OnResumeButton.Subscribe(&opacity, [&opacity](const auto& e) { opacity.alpha = e.toggleGameMenu ? 1 : 0; });
    tutorial.newPlantButtonUI = parts.newPlantButton;
    tutorial.newScoreUI = parts.scoreBar;
    tutorial.chooseNextPlantWindowUI = choice;
    // Both are looked up by type. The plant info button has to be added before this, and the floor
    // button is null in a room without a floor switch.
    tutorial.showPlantInfoUI = root.FindInChildren<ShowPlantInfoUI>();
    tutorial.switchFloorButton = root.FindInChildren<SwitchFloorButton>();
}

void AddCatalogue(Entity& root, const Room& room)
{
    auto& items = root.AddChild("Catalogue").Add<ItemCreatingSystem>(TheCatalogue());
    items.itemsParent = room.floors.front().things;
    // With one floor, the second parent and the floor button are left unset.
    if (room.floors.size() == 2) {
        items.itemsParentSecondFloor = room.floors.back().things;
        items.switchFloorButton = root.FindInChildren<SwitchFloorButton>();
    }
    // MovementSystem must already be below root here. Through this hook the catalogue loads items
    // for it: list, GUID and height go in, and LoadItem's result comes back.
    root.FindInChildren<MovementSystem>()->loadItem = [&items](int list, const std::string& guid, float height) {
        return items.LoadItem(list, guid, height);
    };
}

} // namespace

void BuildRoomScene(Entity& root)
{
    const std::string& scene = engine::Scene::Get().Name();
    // A creative room needs a level number as well, since value() is called before the two kinds
    // part.
    const int level = Levels::NumberOf(scene).value();
    const bool creative = Levels::IsCreative(scene);

    Entity& input = root.AddChild("Input");
    input.Add<InputManager>();
    input.Add<CursorManager>();
    const Room room = BuildRoom(root, level, creative ? RoomUse::Creative : RoomUse::Story);
    // Those of earlier rooms.
    ModelTemplate::ForgetUnused();
    // Called after BuildRoom, so that models which the new room shares with the last one are in
    // use by now and stay.
    engine::Models::ForgetUnused();
    BuildSound(root, room.ambiences);
    BuildProgression(root);

    // The menu tells the room's interface whether to show, and must hear Escape before any window that closes on it.
    const Canvases canvases(root);
    auto& gameMenu = canvases.hud.Add<GameMenuUI>();
    MainMenuUI& menu = BuildMainMenu(canvases.menu);
    AddMenuWindows(canvases.menuWindows);

    const InterfaceParts parts = BuildInterface(canvases.hud, canvases.windows);
    BuildEndOfGameWindow(canvases.menuWindows).Get<WishlistWindowUI>().nextLevelWindowUI = parts.summary;
    const Widget buttons = AddCornerButtons(canvases.hud, menu);
    BuildHelp(canvases.windows, buttons, gameMenu, creative);
    BuildControlTips(canvases.hud, creative);
    JournalUI& journal = AddJournal(canvases, gameMenu);
    // Has to come before the catalogue, the conversations and the tutorial, which look for the
    // floor button.
    if (room.floors.size() == 2)
        AddFloors(room, canvases.hud);
    input.Add<HideUIScript>().uiElements = {canvases.hudCanvas.entity(), canvases.tutorial.entity()};

    // What both kinds of room need goes above this branch; its return keeps tasks, dialogue and
    // tutorial out of a creative room.
    if (creative) {
        AddCatalogue(root, room);
        BuildPalettes(root, canvases.hud, gameMenu);
        gameMenu.overlayWindows.emplace_back(BuildRoomReset(canvases.windows, buttons));
        return;
    }
    AddNeedsPanel(canvases.hud);
    AddPlantInfoButton(canvases.hud);
    gameMenu.overlayWindows.emplace_back(parts.summary->entity());
    ChooseNextPlantWindowUI& choice = AddPlantChoice(canvases.collection, parts, gameMenu);
    AddTasks(root, level, room, canvases, buttons, journal);
    AddConversations(root, canvases);
    // Level 0 gets both the opening and the tutorial, levels 1 and 2 the tutorial alone, and level
    // 3 and later neither.
    if (level == 0)
        AddOpeningStory(root, canvases.opening, menu);
    if (level <= kLastTutorialLevel)
        AddTutorial(root, canvases.tutorial, parts, choice, menu);
}

} // namespace game
