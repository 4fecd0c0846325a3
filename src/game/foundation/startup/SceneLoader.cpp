/*
 * Turns a scene's name into a recipe and loads it in a routine that outlasts the scene. The recipe
 * is looked up at once, while its building and the callback come later, so each of the three is
 * wrapped on its own to put the scene's name into its errors.
 */
#include "game/foundation/startup/SceneLoader.h"

#include "engine/core/Refusal.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

template <typename Work>
auto NamingTheScene(const std::string& name, const Work& work)
{
    try {
        return work();
    } catch (const engine::Refusal&) {
        // Already in the player's words.
        throw;
    } catch (const std::exception& failure) {
        throw std::runtime_error("Unable to load \"" + name + "\": " + failure.what());
    }
}

// The parameters are taken by value because the coroutine goes on after Load has returned, when
// references to its arguments could dangle.
engine::Routine AwaitLoad(std::string name, engine::SceneRecipe recipe, SceneLoader::Start start,
                          std::function<void()> onLoaded)
{
    while (start == SceneLoader::Start::AfterWarmUp && engine::Platform::Get().IsWarmingUpDriver())
        co_await engine::NextFrame();
    engine::Scene::Get().Load(std::move(recipe));
    while (engine::Scene::Get().IsLoading())
        co_await engine::NextFrame();
    if (onLoaded)
        NamingTheScene(name, onLoaded);
}

} // namespace

void SceneLoader::Load(const std::string& name, std::function<void()> onLoaded, Start start)
{
    engine::SceneRecipe recipe = NamingTheScene(name, [&] { return scenes(name); });
    recipe.build = [name, build = std::move(recipe.build)](engine::Entity& root) {
        NamingTheScene(name, [&] { build(root); });
    };
    // Keeps the callback of an earlier load from running for this scene. It comes after the
    // lookup, so a name that throws leaves the earlier load going.
    waiting.Stop();
    waiting = routineRunner.StartRoutine(AwaitLoad(name, std::move(recipe), start, std::move(onLoaded)));
}

} // namespace game
