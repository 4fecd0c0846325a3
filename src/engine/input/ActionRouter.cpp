/*
 * Keeps actions newest first and raises OnPerformed on those pressed this frame.
 */
#include "engine/input/ActionRouter.h"

#include "engine/input/InputAction.h"

namespace engine {

void ActionRouter::PutInFront(InputAction& action)
{
    std::erase(actions, Ref<InputAction>(action));
    actions.emplace(actions.begin(), action);
}

void ActionRouter::Dispatch()
{
    std::erase_if(actions, [](const Ref<InputAction>& action) { return !action || !action->IsEnabled(); });
    // A callback may enable further actions or destroy some, so the loop runs over a copy and
    // checks each reference again.
    const auto enabledBeforeThePress = actions;
    for (const Ref<InputAction>& action : enabledBeforeThePress)
        if (action && action->WasPressedThisFrame())
            action->OnPerformed.Raise();
}

} // namespace engine
