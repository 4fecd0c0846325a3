#pragma once

#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

class SinglePlantInfoUI;

/// Keeps the score badges over neighbouring plants readable: where two would cover each other on the screen, the later
/// one in a fixed order, lower plants first, is lifted clear of the other. The order does not depend on the camera, so
/// a turn or a pan never makes two badges trade places, and a lift glides to its new height rather than jumping.
class PlantBadges final : public engine::Component {
public:
    static inline Ref<PlantBadges> Instance;

    /// From now until it hides.
    void Show(SinglePlantInfoUI& badge);

private:
    struct Shown {
        Ref<SinglePlantInfoUI> badge;
        /// In interface units above where the badge would float on its own.
        float lift = 0;
        bool placed = false;
    };

    void OnCreate() override { Instance = this; }
    void OnLateUpdate() override;

    std::vector<Shown> shown;
};

} // namespace game
