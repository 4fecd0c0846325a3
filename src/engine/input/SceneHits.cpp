#include "engine/input/SceneHits.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

bool StandsWithin(const Solid& inner, const Solid& outer)
{
    return glm::length(inner.halfExtents) < glm::length(outer.halfExtents) &&
           outer.Overlaps(Solid::Box(inner.center, Vec3(0)));
}

} // namespace

Entity* SceneHits::HitAt(Vec2 screenPoint) const
{
    if (!Camera::Main)
        return nullptr;
    const Collider* chosen = nullptr;
    for (const Hit& hit : Physics::Get().RaycastAll(Camera::Main->ScreenPointToRay(screenPoint), View::kFarPlane, mask))
        // What stands within another's box, like a book on a shelf, comes before it.
        if (!chosen || StandsWithin(hit.collider->WorldShape(), chosen->WorldShape()))
            chosen = hit.collider;
    return chosen ? &chosen->entity() : nullptr;
}

} // namespace engine
