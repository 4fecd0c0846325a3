#include "engine/input/SceneHits.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

Entity* SceneHits::HitAt(Vec2 screenPoint) const
{
    if (!Camera::Main)
        return nullptr;
    const std::optional<Hit> hit = Physics::Get().Raycast(Camera::Main->ScreenPointToRay(screenPoint), View::kFarPlane, mask);
    return hit ? &hit->collider->entity() : nullptr;
}

} // namespace engine
