/*
 * Gives typed access to input actions that are asked for by name. Each nested struct is a map
 * whose reference members are bound through Action() while the map is constructed, and the outer
 * class constructs seven such maps from one file. Callers can work with a single action or map, or
 * use the outer methods, which go through the flat list from Actions(). Copying takes nothing from
 * the source, as the maps are constructed anew.
 */
#pragma once

#include "engine/input/ActionMap.h"

namespace game {

/// The game's input actions, as content/input/actions.json binds them. Every user keeps its own, as a plain member,
/// and enables only what it needs:
///
///     playerInputActions.Journal.Enable();
///     playerInputActions.Journal.Quit.OnPerformed.Subscribe(this, &Window::Hide);
class PlayerInputActions {
public:
    // The references are bound by default member initialisers, which run once the inherited
    // constructor has built the base, so Action() can be called here. Being references, they
    // cannot be reseated, which also rules out assigning one map to another.
    struct CameraActions : engine::ActionMap {
        using ActionMap::ActionMap;
        engine::InputAction& Move = Action("Move");
        engine::InputAction& Rotate = Action("Rotate");
        engine::InputAction& Zoom = Action("Zoom");
        engine::InputAction& Drag = Action("Drag");
        engine::InputAction& HoldDrag = Action("HoldDrag");
        engine::InputAction& HoldRotate = Action("HoldRotate");
    };
    struct PlayerActions : engine::ActionMap {
        using ActionMap::ActionMap;
        engine::InputAction& Interact = Action("Interact");
        engine::InputAction& InteractAlternate = Action("InteractAlternate");
    };
    struct UIActions : engine::ActionMap {
        using ActionMap::ActionMap;
        engine::InputAction& Escape = Action("Escape");
        // Reached as UI.Journal; the outer class also has a map named Journal, and the two are
        // separate members.
        engine::InputAction& Journal = Action("Journal");
        engine::InputAction& NewPlant = Action("NewPlant");
        engine::InputAction& NextRoom = Action("NextRoom");
        engine::InputAction& FloorUp = Action("FloorUp");
        engine::InputAction& FloorDown = Action("FloorDown");
        engine::InputAction& PlantScrollLeft = Action("PlantScrollLeft");
        engine::InputAction& PlantScrollRight = Action("PlantScrollRight");
        engine::InputAction& Space = Action("Space");
        engine::InputAction& SelectPlant = Action("SelectPlant");
        engine::InputAction& InfoPlant = Action("InfoPlant");
    };
    struct JournalActions : engine::ActionMap {
        using ActionMap::ActionMap;
        engine::InputAction& RightPage = Action("RightPage");
        engine::InputAction& LeftPage = Action("LeftPage");
        engine::InputAction& RightSkin = Action("RightSkin");
        engine::InputAction& LeftSkin = Action("LeftSkin");
        engine::InputAction& BuySkin = Action("BuySkin");
        engine::InputAction& Quit = Action("Quit");
        engine::InputAction& PlantTab = Action("PlantTab");
        engine::InputAction& DiaryTab = Action("DiaryTab");
    };
    struct ChoosePlantActions : engine::ActionMap {
        using ActionMap::ActionMap;
        // Names shared with other maps, such as RightSkin and Quit in JournalActions, do not
        // clash, because each map asks its own base for them.
        engine::InputAction& RightSkin = Action("RightSkin");
        engine::InputAction& LeftSkin = Action("LeftSkin");
        engine::InputAction& RightPlant = Action("RightPlant");
        engine::InputAction& LeftPlant = Action("LeftPlant");
        engine::InputAction& SelectPlant = Action("SelectPlant");
        engine::InputAction& Quit = Action("Quit");
        engine::InputAction& BuySkin = Action("BuySkin");
        engine::InputAction& ConfirmChoice = Action("ConfirmChoice");
        engine::InputAction& RandomSkin = Action("RandomSkin");
    };
    struct MainMenuActions : engine::ActionMap {
        using ActionMap::ActionMap;
        engine::InputAction& Submit = Action("Submit");
        engine::InputAction& MoveDown = Action("MoveDown");
        engine::InputAction& MoveUp = Action("MoveUp");
        engine::InputAction& Settings = Action("Settings");
        engine::InputAction& ExitGame = Action("ExitGame");
        engine::InputAction& CloseWindow = Action("CloseWindow");
    };
    struct DialogsActions : engine::ActionMap {
        using ActionMap::ActionMap;
        engine::InputAction& AnswerDown = Action("AnswerDown");
        engine::InputAction& AnswerUp = Action("AnswerUp");
        engine::InputAction& ConfirmChoice = Action("ConfirmChoice");
    };

    PlayerInputActions() = default;
    /// The copy in a cloned component starts afresh: disabled, and without subscribers.
    PlayerInputActions(const PlayerInputActions&) {}

    /// All seven maps.
    void Enable();
    void Disable();
    /// Listens to one scheme's devices only, or to all again.
    void SetBindingMask(std::optional<engine::Scheme> scheme);
    // Raw pointers, gathered into a new vector on each call and grouped by map from Camera to
    // Dialogs.
    std::vector<engine::InputAction*> Actions();

    // The copy constructor names none of these maps in an initialiser list, so these initialisers
    // run for a copy too and construct fresh maps.
    CameraActions Camera{kFile, "Camera"};
    PlayerActions Player{kFile, "Player"};
    UIActions UI{kFile, "UI"};
    JournalActions Journal{kFile, "Journal"};
    ChoosePlantActions ChoosePlant{kFile, "ChoosePlant"};
    MainMenuActions MainMenu{kFile, "MainMenu"};
    DialogsActions Dialogs{kFile, "Dialogs"};

private:
    // A compile-time constant, so the maps above can use it although it is declared after them.
    static constexpr const char* kFile = "input/actions.json";
};

} // namespace game
