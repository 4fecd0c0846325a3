/*
 * Answers queries over the enabled colliders and runs the fixed step. Added and moved colliders
 * wait in a list until PlaceMoved enters them in the tree, which the queries and the contact
 * report do before anything else. The tree then names candidates, and each query narrows them with
 * its own test. Moves between two queries thus cost one update per collider, however many there
 * were.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

template <typename Test>
std::vector<Hit> NearestFirst(const std::vector<Collider*>& candidates, Test test)
{
    std::vector<Hit> hits;
    for (Collider* collider : candidates)
        if (const std::optional<Touch> touch = test(*collider))
            hits.push_back({*touch, collider});
    // A stable sort keeps hits at equal distance in the order of enabling.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

} // namespace

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    const std::vector<Hit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask)
{
    PlaceMoved();
    return NearestFirst(tree.Along(ray, maxDistance, mask),
                        [&](const Collider& collider) { return collider.placed.Intersect(ray, maxDistance); });
}

std::vector<Hit> Physics::Cast(const Solid& solid, Vec3 direction, float maxDistance, LayerMask mask)
{
    PlaceMoved();
    // The box around the start and the end of the path: a sphere of radius 1 at the origin, cast
    // 10 along x, searches x from -1 to 11. A slanted path takes in far more than it sweeps, which
    // the exact test sorts out.
    Bounds swept = solid.GetBounds();
    swept.Enclose(Bounds::Around(solid.center + direction * maxDistance, swept.Extents()));
    return NearestFirst(tree.Near(swept, mask),
                        [&](const Collider& collider) { return solid.Sweep(direction, maxDistance, collider.placed); });
}

std::vector<Collider*> Physics::Overlap(const Solid& solid, LayerMask mask)
{
    PlaceMoved();
    std::vector<Collider*> found = tree.Near(solid.GetBounds(), mask);
    std::erase_if(found, [&](const Collider* collider) { return !solid.Overlaps(collider->placed); });
    return found;
}

std::vector<Collider*> Physics::Near(const Bounds& box, LayerMask mask)
{
    PlaceMoved();
    std::vector<Collider*> found = tree.Near(box, mask);
    // The tree pads its bounds, so near misses are taken out here.
    std::erase_if(found, [&](const Collider* collider) { return !collider->WorldBounds().Intersects(box); });
    return found;
}

void Physics::ReportContacts()
{
    PlaceMoved();
    contacts.Report(*this);
}

void Physics::Step(float seconds)
{
    // Bodies that were destroyed, landed or disabled since the last step leave the list before the
    // rest move.
    std::erase_if(falling, [](const auto& body) { return !body || !body->IsFalling() || !body->IsActiveAndEnabled(); });
    // Landing calls SetFalling(false), which does not touch this list, so the loop stays valid.
    for (const Ref<RigidBody>& body : falling)
        body->Fall(seconds);
    ReportContacts();
}

void Physics::Add(Collider& collider)
{
    // Serials start at 1, which leaves 0 for a collider that is not enabled.
    collider.serial = ++lastSerial;
    MarkMoved(collider);
}

void Physics::Remove(Collider& collider)
{
    // With the serial gone, the collider's contacts end at the next report.
    collider.serial = 0;
    tree.Remove(collider);
}

void Physics::MarkMoved(Collider& collider)
{
    if (!std::exchange(collider.misplaced, true))
        moved.emplace_back(collider);
}

void Physics::AddFalling(RigidBody& body)
{
    // A body listed twice would fall twice in each step.
    if (std::ranges::find(falling, Ref<RigidBody>(body)) == falling.end())
        falling.emplace_back(body);
}

void Physics::PlaceMoved()
{
    for (const Ref<Collider>& collider : moved) {
        if (!collider)
            continue;
        // Cleared even for a disabled collider, or MarkMoved would never list it again.
        collider->misplaced = false;
        if (collider->IsActiveAndEnabled()) {
            tree.Place(*collider);
            contacts.MarkStale(*collider);
        }
    }
    moved.clear();
}

} // namespace engine
