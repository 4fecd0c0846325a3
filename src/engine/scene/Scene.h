#pragma once

#include "engine/core/Subsystem.h"
#include "engine/scene/CallOrder.h"
#include "engine/scene/Entity.h"

#include <optional>

namespace engine {

/// How to make one scene.
struct SceneRecipe {
    std::string name;
    /// Adds the scene's entities under `root` and wires their components; none is created before it returns.
    std::function<void(Entity& root)> build;
    CallOrder creationOrder;
    CallOrder startOrder;
};

/// Owns every entity, and makes their components' calls when the Engine says so.
class Scene : public Subsystem<Scene> {
public:
    /// While one is open, components added to active entities wait to be created, so that their fields can be wired
    /// first. They are created, in the order they were added, when the outermost one closes.
    class Wiring {
    public:
        Wiring();
        ~Wiring() noexcept(false);
        Wiring(const Wiring&) = delete;
        Wiring& operator=(const Wiring&) = delete;

    private:
        int exceptionsBefore;
    };

    Scene();
    ~Scene();

    /// The loaded scene's name; already the new one while a scene is being built.
    const std::string& Name() const { return name; }
    /// Everything under it goes when another scene loads.
    Entity& Root() const { return *root; }
    /// What lies under it survives scene loads.
    Entity& Kept() const { return *kept; }
    /// The parent of the two above.
    Entity& World() const { return *world; }

    /// At the start of the next frame the old scene is destroyed whole; then the new one is built, created and
    /// started. A second request before that replaces the first. What `build` throws comes out of that frame.
    void Load(SceneRecipe recipe);
    bool IsLoading() const { return request.has_value(); }

    // The steps of a frame.
    void FinishLoad();
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DestroyQueued();

private:
    friend class Component;
    friend class Entity;

    /// True when a Wiring is open, which then creates the component as it closes.
    bool PostponeCreation(Component& component);
    void QueueStart(Component& component) { pendingStarts.emplace_back(component); }
    void QueueDestruction(Entity& entity) { doomed.emplace_back(entity); }
    void CreatePostponed();
    void Start(Component& component);
    void RunStep(std::vector<Ref<Component>>& list, unsigned step, void (Component::*call)());

    std::string name;
    std::unique_ptr<Entity> world;
    Entity* root;
    Entity* kept;
    std::optional<SceneRecipe> request;
    int openWirings = 0;
    std::vector<Ref<Component>> postponed;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Component>> fixedUpdated;
    std::vector<Ref<Component>> updated;
    std::vector<Ref<Component>> lateUpdated;
    std::vector<Ref<Entity>> doomed;
};

} // namespace engine
