#include "engine/input/SceneHits.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawnHit.h"
#include "engine/scene/Entity.h"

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
    struct Seen {
        const Collider* collider = nullptr;
        float distance = 0;
        bool boxOnly = false; ///< Nothing finer than its box is known of it.
    };
    const auto within = [](const Seen& inner, const Seen& outer) {
        return StandsWithin(inner.collider->WorldShape(), outer.collider->WorldShape());
    };
    const Ray ray = Camera::Main->ScreenPointToRay(screenPoint);
    std::optional<Seen> chosen;
    std::optional<Seen> missed; // The first box that the pointer is in where nothing of its own is drawn.
    for (const Hit& hit : Physics::Get().RaycastAll(ray, View::kFarPlane, layers)) {
        const Entity& entity = hit.collider->entity();
        Seen seen{hit.collider, hit.distance, !wholeBox.Contains(entity.layer)};
        if (seen.boxOnly) {
            const DrawnHit drawn = FirstDrawnAlong(entity, ray, View::kFarPlane);
            if (drawn.drawsAnything && !drawn.distance) {
                if (!missed || within(seen, *missed))
                    missed = seen;
                continue;
            }
            if (drawn.drawsAnything) {
                seen.distance = *drawn.distance;
                seen.boxOnly = false;
            }
        }
        // What stands within another's box, like a book on a shelf, comes before it.
        const bool before = !chosen || (chosen->boxOnly && within(seen, *chosen)) ||
                            (seen.distance < chosen->distance && !(seen.boxOnly && within(*chosen, seen)));
        if (before)
            chosen = seen;
    }
    if (!chosen)
        chosen = missed;
    return chosen ? &chosen->collider->entity() : nullptr;
}

} // namespace engine
