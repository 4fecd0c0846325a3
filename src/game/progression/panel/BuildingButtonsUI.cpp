/*
 * Keeps the strip of waiting plants in step with the game. ProgressManager's events add a button,
 * remove one when its plant has been created, or refill the strip after a load, and each change
 * goes through ButtonsChanged, which also rewrites the manager's list of plants on the panel.
 * Gamepad input moves an optional index through the strip and presses the button there; the index
 * stays empty until the first move.
 */
#include "game/progression/panel/BuildingButtonsUI.h"

#include "engine/ui/ScrollView.h"
#include "game/foundation/input/InputManager.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/carry/MovementSystem.h"

namespace game {

void BuildingButtonsUI::SpawnButton(const ObjectSO& objectSO, const std::string& GUID)
{
    plantButtonUIList.emplace_back(PlantButtonUI::Create(*plantButtonTemplate, objectSO, GUID));
    ButtonsChanged();
}

void BuildingButtonsUI::OnStart()
{
    ProgressManager& level = *ProgressManager::Instance;
    level.SpawnButtonOnPanel.Subscribe(this, &BuildingButtonsUI::SpawnButton);
    level.OnPlantCreated.Subscribe(
        this, [this](const ProgressManager::OnPlantCreatedEventArgs& created) { DeleteButtonFromPanel(created.GUID); });
    level.OnLoadIsFinished.Subscribe(this, &BuildingButtonsUI::RebuildFromSave);
    InputManager& input = *InputManager::Instance;
    input.OnPlantScrollRight.Subscribe(this, [this] { NavigateButtons(1); });
    input.OnPlantScrollLeft.Subscribe(this, [this] { NavigateButtons(-1); });
    input.OnSelectPlant.Subscribe(this, &BuildingButtonsUI::SelectCurrentButton);
    ButtonsChanged();
}

void BuildingButtonsUI::RebuildFromSave()
{
    newPlantButtonUI->CheckVisibility(/*silently=*/true);
    // SpawnButton appends, so the strip keeps the saved order. A GUID for which the collection
    // gives no plant is skipped.
    for (const std::string& guid : ProgressManager::Instance->GetPlantsForLoad())
        if (const ObjectSO* plant = CollectionManager::Instance->GetPlantSOByGUID(guid))
            SpawnButton(*plant, guid);
}

void BuildingButtonsUI::DeleteButtonFromPanel(const std::string& guid)
{
    // Nothing keeps two waiting plants from sharing a GUID, so just the first match goes: one
    // button for one created plant.
    const auto button = std::ranges::find_if(plantButtonUIList, [&](const auto& b) { return b->GetGUID() == guid; });
    if (button == plantButtonUIList.end())
        return;
    (*button)->entity().Destroy();
    plantButtonUIList.erase(button);
    ButtonsChanged();

    const int last = static_cast<int>(plantButtonUIList.size()) - 1;
    // If the last of three buttons goes while the index is 2, last is 1 and the selection moves to
    // 1. An empty optional compares less than any number, so nothing is selected before the
    // gamepad has been used.
    if (last >= 0 && currentSelectedButtonIndex > last) {
        currentSelectedButtonIndex = last;
        plantButtonUIList[last]->Select();
    }
}

void BuildingButtonsUI::ButtonsChanged()
{
    tray->SetActive(!plantButtonUIList.empty());
    // A reference to the manager's own list, refilled from scratch so that it matches the strip in
    // content and order.
    std::vector<std::string>& guids = ProgressManager::Instance->GetPlantsOnPanel();
    guids.clear();
    for (const auto& button : plantButtonUIList)
        guids.push_back(button->GetGUID());
}

void BuildingButtonsUI::NavigateButtons(int direction)
{
    const int count = static_cast<int>(plantButtonUIList.size());
    if (count == 0)
        return;
    // All of them, since the pointer can highlight a button apart from the gamepad's index.
    for (const auto& button : plantButtonUIList)
        button->Deselect();
    // Wraps round at both ends: with three buttons, -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
    // Adding count keeps the remainder from being negative. The first move in either direction
    // lands on 0.
    currentSelectedButtonIndex =
        currentSelectedButtonIndex ? (*currentSelectedButtonIndex + direction + count) % count : 0;
    PlantButtonUI& selected = *plantButtonUIList[*currentSelectedButtonIndex];
    selected.Select();
    scrollRect->Reveal(selected.entity());
}

void BuildingButtonsUI::SelectCurrentButton() const
{
    // The index outlives the last button when the strip empties, so its range is checked as well
    // as its presence.
    if (!currentSelectedButtonIndex || *currentSelectedButtonIndex >= std::ssize(plantButtonUIList))
        return;
    // The plant stays on the panel, and what is in the hand tells why.
    if (MovementSystem::Instance->IsBusy())
        MovementSystem::Instance->RefuseForAFullHand();
    else
        plantButtonUIList[*currentSelectedButtonIndex]->OnClick();
}

} // namespace game
