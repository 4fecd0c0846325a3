/*
 * Tracks what lies over the room and shows or hides the room's interface as the main menu asks.
 * Two flags and the overlay list together say whether a window is open, and IsRoomCovered adds
 * conversations to that.
 */
#include "game/story_ui/menu/GameMenuUI.h"

#include "game/foundation/input/InputGates.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/story_ui/menu/MainMenuUI.h"

#include <algorithm>

namespace game {

void GameMenuUI::OnStart()
{
    MainMenuUI::Instance->OnResumeButton.Subscribe(
        this, [this](MainMenuUI::OnResumeButtonEventArgs e) { entity().SetActive(e.toggleGameMenu); });
}

bool GameMenuUI::IsRoomCovered()
{
    // Without a game menu, only a conversation can cover the room.
    return (Instance && Instance->IsAnyOverlayWindowActive()) || InputGates::IsDialogueActive();
}

bool GameMenuUI::IsAnyOverlayWindowActive() const
{
    return isJournalWindowActive || isChooseNextPlantWindowActive ||
           std::ranges::any_of(overlayWindows, [](const Ref<Entity>& window) { return window->IsActive(); });
}

bool GameMenuUI::CloseShownDrawers() const
{
    bool shown = false;
    // Goes through the whole list without stopping at the first, so one press shuts every open
    // drawer.
    for (const Ref<Entity>& drawer : drawers)
        if (drawer->IsActive()) {
            drawer->SetActive(false);
            shown = true;
        }
    return shown;
}

void GameMenuUI::SetChooseNextPlantWindowActive(bool open)
{
    // Recorded before the early return, so the window also counts as open in a creative room,
    // which has no score or building interface.
    isChooseNextPlantWindowActive = open;
    if (!newScoreUI)
        return;
    buildingUI->SetActive(!open);
    if (open)
        newScoreUI->Hide();
    else
        newScoreUI->Show();
}

} // namespace game
