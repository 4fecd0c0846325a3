/*
 * Makes models on demand and drops them again: each template built from a maker enters its shared
 * state in one program-wide list, which ForgetUnused walks to free models that are out of use.
 */
#include "game/foundation/assets/ModelTemplate.h"

#include "engine/model/Models.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace game {
namespace {

struct Made {
    std::mutex mutex;
    // Weak, so that the list keeps no state alive, and void because State is private to
    // ModelTemplate.
    std::vector<std::weak_ptr<void>> states;
};

Made& TheMade()
{
    static Made made;
    return made;
}

} // namespace

ModelTemplate::ModelTemplate(Maker maker) : state(std::make_shared<State>(State{std::move(maker), {}}))
{
    auto& [mutex, states] = TheMade();
    const std::scoped_lock lock(mutex);
    states.push_back(state);
}

const engine::Model& ModelTemplate::Get() const
{
    if (!state->model)
        state->model = state->maker();
    return *state->model;
}

void ModelTemplate::ForgetUnused()
{
    auto& [mutex, states] = TheMade();
    const std::scoped_lock lock(mutex);
    std::erase_if(states, [](const std::weak_ptr<void>& weak) {
        const auto held = std::static_pointer_cast<State>(weak.lock());
        // The maker stays, so the next Get makes the model again.
        if (held && held->model && !engine::Models::IsInUse(*held->model))
            held->model.reset();
        return !held;
    });
}

} // namespace game
