#pragma once

#include "engine/render/Batching.h"
#include "game/foundation/EngineNames.h"

namespace game {

/// Merges the still geometry on and below its entity, so that it takes few draw calls.
class StaticBatch final : public engine::Component {
private:
    void OnStart() override { engine::BatchStatic(entity()); }
};

} // namespace game
