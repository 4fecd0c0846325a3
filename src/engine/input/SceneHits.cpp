#include "engine/input/SceneHits.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

/// Rings round the pointer, each this many pixels further out, with this many points on each.
constexpr float kRingStep = 3;
constexpr int kPointsOnARing = 12;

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
    if (Entity* hit = ExactlyAt(screenPoint, mask))
        return hit;
    for (float radius = kRingStep; radius <= reach; radius += kRingStep)
        for (int point = 0; point < kPointsOnARing; ++point) {
            const float angle = glm::two_pi<float>() * float(point) / kPointsOnARing;
            if (Entity* hit = ExactlyAt(screenPoint + radius * Vec2(std::cos(angle), std::sin(angle)), reachable))
                return hit;
        }
    return nullptr;
}

Entity* SceneHits::ExactlyAt(Vec2 screenPoint, LayerMask layers) const
{
    const Collider* chosen = nullptr;
    for (const Hit& hit :
         Physics::Get().RaycastAll(Camera::Main->ScreenPointToRay(screenPoint), View::kFarPlane, layers))
        // What stands within another's box, like a book on a shelf, comes before it.
        if (!chosen || StandsWithin(hit.collider->WorldShape(), chosen->WorldShape()))
            chosen = hit.collider;
    return chosen ? &chosen->entity() : nullptr;
}

} // namespace engine
