/*
 * Flips one flag when the key goes down and gives it to each element, so elements that differed
 * before end up alike.
 */
#include "game/story_ui/widgets/HideUIScript.h"

namespace game {

void HideUIScript::OnUpdate()
{
    if (!engine::Devices::Get().WentDown(toggleKey))
        return;
    isVisible = !isVisible;
    for (const Ref<Entity>& element : uiElements)
        element->SetActive(isVisible);
}

} // namespace game
