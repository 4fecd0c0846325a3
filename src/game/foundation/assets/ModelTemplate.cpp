#include "game/foundation/assets/ModelTemplate.h"

namespace game {

const engine::Model& ModelTemplate::Get() const
{
    if (state->maker) {
        state->model = state->maker();
        state->maker = nullptr;
    }
    return state->model;
}

} // namespace game
