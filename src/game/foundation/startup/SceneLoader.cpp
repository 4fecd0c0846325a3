#include "game/foundation/startup/SceneLoader.h"

namespace game {
namespace {

template <typename Work>
auto NamingTheScene(const std::string& name, const Work& work)
{
    try {
        return work();
    } catch (const std::exception& failure) {
        throw std::runtime_error("Unable to load \"" + name + "\": " + failure.what());
    }
}

engine::Routine AwaitLoad(std::string name, std::function<void()> onLoaded)
{
    while (engine::Scene::Get().IsLoading())
        co_await engine::NextFrame();
    if (onLoaded)
        NamingTheScene(name, onLoaded);
}

} // namespace

void SceneLoader::Load(const std::string& name, std::function<void()> onLoaded)
{
    engine::SceneRecipe recipe = NamingTheScene(name, [&] { return scenes(name); });
    recipe.build = [name, build = std::move(recipe.build)](engine::Entity& root) {
        NamingTheScene(name, [&] { build(root); });
    };
    engine::Scene::Get().Load(std::move(recipe));
    waiting.Stop();
    waiting = routineRunner.StartRoutine(AwaitLoad(name, std::move(onLoaded)));
}

} // namespace game
