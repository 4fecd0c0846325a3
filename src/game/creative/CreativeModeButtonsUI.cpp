/*
 * Closes a palette's open panel when the player presses elsewhere. OnUpdate waits for a fresh
 * press, looks for an open panel and asks the interface what lies under the pointer.
 * HideEveryPalette closes the panels across the whole scene, for callers that are about to open
 * one or have just started a carry.
 */
#include "game/creative/CreativeModeButtonsUI.h"

#include "engine/input/Devices.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "game/creative/ItemCategoryButtonUI.h"
#include "game/foundation/input/InputManager.h"

#include <algorithm>

namespace game {

void CreativeModeButtonsUI::HideAllButtons() const
{
    for (const Ref<ItemCategoryButtonUI>& category : categoryButtons)
        category->HideButtons();
}

void CreativeModeButtonsUI::OnUpdate()
{
    using engine::Key;
    const engine::Devices& devices = engine::Devices::Get();
    if (!devices.WentDown(Key::MouseLeft) && !devices.WentDown(Key::Touch) && !devices.WentDown(Key::PadSouth))
        return;
    // A panel that only stepped aside while something is carried is not in sight, and waits for the carry's end.
    const auto open = std::ranges::find_if(
        categoryButtons, [](const Ref<ItemCategoryButtonUI>& category) { return category->buttons->IsActive(); });
    if (open == categoryButtons.end())
        return;
    const Entity* pressed = engine::Interface::Get().HitAt(InputManager::Instance->GetPointerPosition());
    // A press that hits nothing of the interface counts as outside too. The panel is tested apart
    // from the palette's entity, as it need not lie beneath it.
    if (!pressed || (!pressed->IsWithin(entity()) && !pressed->IsWithin(*(*open)->buttons)))
        HideAllButtons();
}

void CreativeModeButtonsUI::HideEveryPalette()
{
    for (const CreativeModeButtonsUI* palette : engine::Scene::Get().Root().FindAllInChildren<CreativeModeButtonsUI>())
        palette->HideAllButtons();
}

} // namespace game
