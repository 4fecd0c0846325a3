#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

/// A scene object: a named pose in the tree, with components. Interface elements are entities too. The parent owns
/// it; everything else holds a Ref. A template is simply an inactive entity that gets cloned.
class Entity final : public Object, public Transform {
public:
    ~Entity() override;

    std::string name;
    std::string tag;
    Layer layer{};

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, and so is every ancestor.
    bool IsActive() const { return active; }
    void SetActive(bool on);

    /// The scene's root has none.
    Entity* Parent() const { return parent; }
    /// The entity becomes the new parent's last child.
    void SetParent(Entity& newParent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);
    bool IsWithin(const Entity& ancestor) const; ///< Itself included.

    /// A new last child with the same pose and layer as this entity.
    Entity& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Entity& Child(int index) const { return *children.at(index); }
    /// A snapshot, safe to walk while the tree changes within the frame.
    std::vector<Entity*> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Entity* FindDescendant(std::string_view wanted) const;

    /// A deep copy with the same name, local pose and switch, as the last child of `newParent`. References to things
    /// inside this tree point inside the copy; event subscriptions are not copied.
    Entity& Clone(Entity& newParent) const;
    /// The usual way to use a hidden template: an active clone beside it.
    Entity& Spawn() const;

    /// At the end of the frame, with all its descendants. Until then it lives on as before.
    void Destroy();
    void DestroyAfter(float seconds);

    /// On an active entity the component is created before this returns, unless a Scene::Wiring is open.
    template <typename T, typename... Args>
    T& Add(Args&&... args);

    // T is a component class or an interface that components implement.
    template <typename T>
    T* Find() const;
    /// Throws when there is none.
    template <typename T>
    T& Get() const
    {
        return *Ref<T>(Find<T>());
    }
    template <typename T>
    T& GetOrAdd()
    {
        return Find<T>() ? Get<T>() : Add<T>();
    }
    template <typename T>
    std::vector<T*> FindAll() const;
    /// Here or on the nearest ancestor that has one.
    template <typename T>
    T* FindInParents() const;
    /// Here or below, depth first. ActiveOnly leaves out the branches below that are switched off.
    template <typename T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const;
    template <typename T>
    T* FindInChildren(Search search = Search::ActiveOnly) const;

private:
    friend class Scene;

    explicit Entity(std::string name) : name(std::move(name)) {}

    void OnInvalidated() override;
    void Attach(std::unique_ptr<Component> component);
    Entity& Adopt(std::unique_ptr<Entity> child);
    std::unique_ptr<Entity> Release(Entity& child);
    void ChildrenChanged();
    void RefreshActivation();
    void MarkActivation(std::vector<Component*>& affected);
    bool IsSearched(Search search) const { return activeSelf || search == Search::IncludeInactive; }
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void ReserveCopies(CloneMap& map) const;
    std::unique_ptr<Entity> CopyTree(CloneMap& map) const;
    /// Disables the tree, tells its components, and frees it.
    void DestroyNow();

    Entity* parent = nullptr;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;
    std::vector<std::unique_ptr<Entity>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <typename T, typename... Args>
T& Entity::Add(Args&&... args)
{
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>)
        static_cast<Component&>(added).copy = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    Attach(std::move(component));
    return added;
}

template <typename T>
T* Entity::Find() const
{
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <typename T>
std::vector<T*> Entity::FindAll() const
{
    std::vector<T*> matches;
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get()))
            matches.push_back(match);
    return matches;
}

template <typename T>
T* Entity::FindInParents() const
{
    T* match = Find<T>();
    return match || !parent ? match : parent->FindInParents<T>();
}

template <typename T>
std::vector<T*> Entity::FindAllInChildren(Search search) const
{
    std::vector<Component*> all;
    CollectComponents(search, all);
    std::vector<T*> matches;
    for (Component* component : all)
        if (T* match = dynamic_cast<T*>(component))
            matches.push_back(match);
    return matches;
}

template <typename T>
T* Entity::FindInChildren(Search search) const
{
    T* match = Find<T>();
    for (auto child = children.begin(); !match && child != children.end(); ++child)
        if ((*child)->IsSearched(search))
            match = (*child)->template FindInChildren<T>(search);
    return match;
}

} // namespace engine
