/*
 * Builds each view afresh from the entity's pose and the screen's size.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"

namespace engine {

View Camera::GetView() const
{
    return {entity().Position(), entity().Rotation(), fieldOfView, Screen::Size()};
}

void Camera::OnEnable()
{
    // An inactive or disabled Main gives way too.
    if (!Main || !Main->IsActiveAndEnabled())
        Main = this;
}

} // namespace engine
