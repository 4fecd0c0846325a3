/*
 * Keeps a Bullet tree of padded bounds whose leaves point back at their colliders, and answers box
 * and ray queries with candidates rather than exact hits. Place records the collider's world shape
 * along with its bounds, so exact tests made later see the same state as the tree. Both queries
 * gather leaves through Collector and then sort them.
 */
#include "engine/physics/ColliderTree.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Entity.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// Keeps rounding from hiding a collider that a query just grazes.
constexpr float kSlack = 0.001F;

btDbvtVolume VolumeOf(const Bounds& bounds)
{
    return btDbvtVolume::FromMM(ToBullet(bounds.min - kSlack), ToBullet(bounds.max + kSlack));
}

struct Collector final : btDbvt::ICollide {
    explicit Collector(LayerMask mask) : mask(mask) {}

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override
    {
        // The layer is read from the entity at query time, not stored in the tree.
        if (auto* collider = static_cast<Collider*>(leaf->data); mask.Contains(collider->entity().layer))
            found.push_back(collider);
    }

    LayerMask mask;
    std::vector<Collider*> found;
};

} // namespace

ColliderTree::ColliderTree() : tree(std::make_unique<btDbvt>()) {}

// Defined here because the header only declares btDbvt, and unique_ptr needs the whole type to
// delete it.
ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(Collider& collider)
{
    collider.placed = collider.WorldShape();
    btDbvtVolume volume = VolumeOf(collider.placed.GetBounds());
    if (collider.leaf)
        tree->update(collider.leaf, volume);
    else
        collider.leaf = tree->insert(volume, &collider);
}

void ColliderTree::Remove(Collider& collider)
{
    // Clearing the leaf makes a second Remove harmless and lets a later Place insert the collider
    // anew.
    if (collider.leaf)
        tree->remove(std::exchange(collider.leaf, nullptr));
}

std::vector<Collider*> ColliderTree::Near(const Bounds& bounds, LayerMask mask) const
{
    Collector collector(mask);
    tree->collideTV(tree->m_root, VolumeOf(bounds), collector);
    return InOrder(std::move(collector.found));
}

std::vector<Collider*> ColliderTree::Along(const Ray& ray, float maxDistance, LayerMask mask) const
{
    Collector collector(mask);
    btDbvt::rayTest(tree->m_root, ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), collector);
    return InOrder(std::move(collector.found));
}

std::vector<Collider*> ColliderTree::InOrder(std::vector<Collider*> colliders)
{
    // The tree yields leaves in an order that depends on its inner layout; serials make the
    // results repeatable.
    std::ranges::sort(colliders, {}, &Collider::serial);
    return colliders;
}

} // namespace engine
