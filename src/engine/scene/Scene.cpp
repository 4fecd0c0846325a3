#include "engine/scene/Scene.h"

#include <malloc.h>
#include <utility>

namespace engine {

Scene::Wiring::Wiring() : exceptionsBefore(std::uncaught_exceptions())
{
    ++Get().openWirings;
}

Scene::Wiring::~Wiring() noexcept(false)
{
    if (--Get().openWirings == 0 && std::uncaught_exceptions() == exceptionsBefore)
        Get().CreatePostponed();
}

Scene::Scene() : world(new Entity("World"))
{
    world->active = true;
    kept = &world->AddChild("Kept");
    root = &world->AddChild("Scene");
}

Scene::~Scene()
{
    root->DestroyNow();
    kept->DestroyNow();
}

void Scene::Load(SceneRecipe recipe)
{
    request = std::move(recipe);
}

void Scene::FinishLoad()
{
    if (!request)
        return;
    const SceneRecipe recipe = *std::exchange(request, std::nullopt);
    root->DestroyNow();
    name = recipe.name;
    root = &world->AddChild("Scene");
    {
        const Wiring wiring;
        recipe.build(*root);
        recipe.creationOrder.Sort(postponed);
    }

    // Whatever is active now starts in this pass, even if an earlier start hides it: windows hide themselves and each
    // other as they start, and must still have subscribed by the time the scene reports that it has loaded.
    std::vector<Ref<Component>> firstPass = std::exchange(pendingStarts, {});
    std::erase_if(firstPass, [](const Ref<Component>& component) { return !component || !component->running; });
    recipe.startOrder.Sort(firstPass);
    for (const Ref<Component>& component : firstPass)
        Start(*component);
    RunPendingStarts();
    // The software driver's drawing has memory that is freed kept for reuse (Renderer), and so the rooms before would
    // keep what they freed. Handed back once a room is built, it costs a few milliseconds behind the curtain.
    malloc_trim(0);
}

void Scene::RunPendingStarts()
{
    while (!pendingStarts.empty())
        for (const Ref<Component>& component : std::exchange(pendingStarts, {}))
            if (component && component->running)
                Start(*component);
}

void Scene::FixedUpdate()
{
    RunStep(fixedUpdated, Component::kFixedStep, &Component::OnFixedUpdate);
}

void Scene::Update()
{
    RunStep(updated, Component::kUpdateStep, &Component::OnUpdate);
}

void Scene::LateUpdate()
{
    RunStep(lateUpdated, Component::kLateStep, &Component::OnLateUpdate);
}

void Scene::DestroyQueued()
{
    while (!doomed.empty())
        for (const Ref<Entity>& entity : std::exchange(doomed, {}))
            if (entity)
                entity->DestroyNow();
}

bool Scene::PostponeCreation(Component& component)
{
    if (openWirings > 0)
        postponed.emplace_back(component);
    return openWirings > 0;
}

void Scene::CreatePostponed()
{
    for (const Ref<Component>& component : std::exchange(postponed, {}))
        if (component)
            component->Refresh();
}

void Scene::Start(Component& component)
{
    if (std::exchange(component.started, true))
        return;
    fixedUpdated.emplace_back(component);
    updated.emplace_back(component);
    lateUpdated.emplace_back(component);
    component.OnStart();
}

void Scene::RunStep(std::vector<Ref<Component>>& list, unsigned step, void (Component::*call)())
{
    // What an earlier step of this frame has made is started now, ahead of its first update.
    RunPendingStarts();
    std::size_t staying = 0;
    for (const Ref<Component>& ref : list) {
        Component* component = ref.Get();
        if (component && component->running)
            (component->*call)();
        if (component && !(component->idleSteps & step))
            list[staying++] = ref;
    }
    list.resize(staying);
}

} // namespace engine
