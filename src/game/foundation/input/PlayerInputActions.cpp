/*
 * Applies enabling, disabling and the binding mask to the actions of all seven maps by walking one
 * flat list, which Actions() gathers anew on each call.
 */
#include "game/foundation/input/PlayerInputActions.h"

namespace game {

void PlayerInputActions::Enable()
{
    for (engine::InputAction* action : Actions())
        action->Enable();
}

void PlayerInputActions::Disable()
{
    for (engine::InputAction* action : Actions())
        action->Disable();
}

void PlayerInputActions::SetBindingMask(std::optional<engine::Scheme> scheme)
{
    for (engine::InputAction* action : Actions())
        action->bindingMask = scheme;
}

std::vector<engine::InputAction*> PlayerInputActions::Actions()
{
    // A map left out of this list would be skipped by Enable, Disable and SetBindingMask alike.
    const std::initializer_list<engine::ActionMap*> maps{&Camera,      &Player,   &UI,     &Journal,
                                                         &ChoosePlant, &MainMenu, &Dialogs};
    std::vector<engine::InputAction*> all;
    for (engine::ActionMap* map : maps)
        for (engine::InputAction* action : map->Actions())
            all.push_back(action);
    return all;
}

} // namespace game
