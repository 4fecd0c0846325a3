/*
 * Sets the entity's rotation anew in each late update, from one direction that the inverted modes
 * negate.
 */
#include "game/story_ui/widgets/LookAtCamera.h"

#include "engine/render/Camera.h"

namespace game {

void LookAtCamera::OnLateUpdate()
{
    const Entity& camera = engine::Camera::Main->entity();
    const bool byPosition = mode == Mode::LookAt || mode == Mode::LookAtInverted;
    const bool inverted = mode == Mode::LookAtInverted || mode == Mode::CameraForwardInverted;
    // By position, entities in different places turn differently to face the camera; by its
    // forward, they stay parallel to one another.
    const Vec3 forward = byPosition ? camera.Position() - entity().Position() : camera.Forward();
    entity().SetRotation(engine::LookRotation(inverted ? -forward : forward));
}

} // namespace game
