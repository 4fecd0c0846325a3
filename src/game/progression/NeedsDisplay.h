#pragma once

#include "game/foundation/EngineNames.h"

#include <array>

namespace game {

struct ObjectSO;

/// Shows the light and the air that a kind of plant needs, on a card or in the journal.
class NeedsDisplay final : public engine::Component {
public:
    /// One element to a level, from low to high.
    std::array<Ref<Entity>, 3> sunlight;
    std::array<Ref<Entity>, 3> humidity;

    void Show(const ObjectSO& plant) const;
};

} // namespace game
