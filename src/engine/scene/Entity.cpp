/*
 * Keeps a tree whose parents own their children and components, and turns changes to it into calls
 * on those components. Release and Adopt only relink; their callers refresh activation where it
 * may have changed and notify the parents once the tree is whole again. Cloning builds a silent,
 * inactive copy first and activates it after it is linked in. Destruction disables the branch,
 * tells its components, and only then frees it.
 */
#include "engine/scene/Entity.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Entity::~Entity()
{
    // References to the entity read as empty from here on. The children go first, then the components, newest first,
    // so that a component's destructor still finds those that were added before it.
    Expire();
    children.clear();
    while (!components.empty())
        components.pop_back();
}

void Entity::SetActive(bool on)
{
    activeSelf = on;
    RefreshActivation();
}

void Entity::SetParent(Entity& newParent, Keep keep)
{
    // Checked before anything changes, so a refused move leaves the tree as it was.
    if (newParent.IsWithin(*this))
        throw std::logic_error("\"" + name + "\" cannot go under itself");
    if (&newParent == parent)
        return;
    // The world pose has to be read while the old parent still applies.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Entity& oldParent = *parent;
    newParent.Adopt(oldParent.Release(*this));
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If an axis of the
        // parent's scale is zero there is nothing to divide by, and the local scale stays.
        if (const Vec3 inherited = newParent.Scale(); inherited.x * inherited.y * inherited.z != 0)
            SetLocalScale(scale / inherited);
    }
    RefreshActivation();
    oldParent.ChildrenChanged();
    newParent.ChildrenChanged();
}

void Entity::SetSiblingIndex(int index)
{
    std::unique_ptr<Entity> self = parent->Release(*this);
    // The count is taken after the release: among three siblings, index 5 is clamped to 2, which
    // is the end of the remaining two.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent->ChildrenChanged();
}

bool Entity::IsWithin(const Entity& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Entity& Entity::AddChild(std::string childName)
{
    Entity& child = Adopt(std::unique_ptr<Entity>(new Entity(std::move(childName))));
    child.layer = layer;
    // Set directly, as a new child has no components that would need to hear of it.
    child.active = active;
    ChildrenChanged();
    return child;
}

std::vector<Entity*> Entity::Children() const
{
    std::vector<Entity*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.push_back(child.get());
    return snapshot;
}

Entity* Entity::FindDescendant(std::string_view wanted) const
{
    for (const auto& child : children)
        if (Entity* match = child->name == wanted ? child.get() : child->FindDescendant(wanted))
            return match;
    return nullptr;
}

Entity& Entity::Clone(Entity& newParent) const
{
    std::unique_ptr<Entity> tree;
    {
        // All ids are reserved before the first copy is made, so that a reference to something
        // copied later can already be redirected. The map is gone before the copies get their
        // first calls.
        CloneMap map;
        ReserveCopies(map);
        tree = CopyTree(map);
    }
    Entity& clone = newParent.Adopt(std::move(tree));
    clone.RefreshActivation();
    newParent.ChildrenChanged();
    return clone;
}

Entity& Entity::Spawn() const
{
    Entity& clone = Clone(*parent);
    // The clone of a switched-off template is still inactive here, so its components are created
    // by this call, provided that the parent is active.
    clone.SetActive(true);
    return clone;
}

void Entity::Destroy()
{
    Scene::Get().QueueDestruction(*this);
}

void Entity::DestroyAfter(float seconds)
{
    // The entity owns the timer, and a job stops counting as running once its owner is gone, so
    // the captured pointer is not used after that.
    Scheduler::Get().StartTimer(*this, seconds, [this] { Destroy(); });
}

void Entity::OnInvalidated()
{
    for (const auto& component : components)
        if (component->running)
            component->OnMoved();
    for (const auto& child : children)
        child->Invalidate();
}

void Entity::Attach(std::unique_ptr<Component> component)
{
    // Refresh reads the owner, and OnCreate may look for its own component on the entity, so both
    // links are made first.
    component->owner = this;
    components.push_back(std::move(component));
    components.back()->Refresh();
}

Entity& Entity::Adopt(std::unique_ptr<Entity> child)
{
    child->parent = this;
    child->AttachTo(this);
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Entity> Entity::Release(Entity& child)
{
    // `child` must be a direct child, as the slot is used unchecked. Its `parent` pointer stays
    // until Adopt replaces it.
    const auto slot = std::ranges::find(children, &child, &std::unique_ptr<Entity>::get);
    std::unique_ptr<Entity> released = std::move(*slot);
    children.erase(slot);
    return released;
}

void Entity::ChildrenChanged()
{
    // Walked by index, because a handler may add components and so reallocate the vector.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->created && !dying)
            components[i]->OnChildrenChanged();
}

void Entity::RefreshActivation()
{
    // The whole branch is marked before any component hears of it, so that each sees a consistent tree.
    std::vector<Component*> affected;
    MarkActivation(affected);
    // Refresh reads the current state. If one of these calls switches the branch back, the nested
    // pass settles it and the rest of this loop finds nothing to do.
    for (Component* component : affected)
        component->Refresh();
}

void Entity::MarkActivation(std::vector<Component*>& affected)
{
    const bool nowActive = activeSelf && !dying && (!parent || parent->active);
    // An unchanged entity ends the descent, since its children's state depends on it only through
    // `active`.
    if (nowActive == active)
        return;
    active = nowActive;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->MarkActivation(affected);
}

void Entity::CollectComponents(Search search, std::vector<Component*>& found) const
{
    for (const auto& component : components)
        found.push_back(component.get());
    // The switch is tested on children only, so the entity where the search begins is included
    // even if it is off.
    for (const auto& child : children)
        if (child->IsSearched(search))
            child->CollectComponents(search, found);
}

void Entity::ReserveCopies(CloneMap& map) const
{
    map.Reserve(*this);
    for (const auto& component : components)
        map.Reserve(*component);
    for (const auto& child : children)
        child->ReserveCopies(map);
}

std::unique_ptr<Entity> Entity::CopyTree(CloneMap& map) const
{
    map.NextIsCopyOf(*this);
    std::unique_ptr<Entity> tree(new Entity(name));
    tree->tag = tag;
    tree->layer = layer;
    tree->activeSelf = activeSelf;
    tree->SetLocalPosition(LocalPosition());
    tree->SetLocalRotation(LocalRotation());
    tree->SetLocalScale(LocalScale());
    for (const auto& component : components) {
        if (!component->copy)
            throw std::logic_error("A component of \"" + name + "\" cannot be copied");
        map.NextIsCopyOf(*component);
        // Linked without Attach, so that no component is called while the copy is incomplete;
        // Clone's RefreshActivation does that later.
        tree->components.emplace_back(component->copy(*component))->owner = tree.get();
    }
    for (const auto& child : children)
        tree->Adopt(child->CopyTree(map));
    return tree;
}

void Entity::DestroyNow()
{
    // Set first, so that a handler calling SetActive(true) cannot revive the entity.
    dying = true;
    RefreshActivation();
    // Inactive ones are included because the whole branch has just been switched off.
    for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive))
        if (component->created)
            component->OnDestroy();
    Entity& oldParent = *parent;
    oldParent.Release(*this).reset();
    oldParent.ChildrenChanged();
}

} // namespace engine
