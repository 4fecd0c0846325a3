#pragma once

#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

class SinglePlantInfoUI;

/// Keeps the score badges over neighbouring plants readable. A badge that would cover none on the screen stays where it
/// floats; the others, in a fixed order, lower plants first, each take the nearest free place above or beside their
/// own, and are lifted clear of the rest only where a crowd leaves none near. The order does not depend on the camera,
/// so a turn or a pan never makes two badges trade places, and a badge glides to its new place rather than jumping.
class PlantBadges final : public engine::Component {
public:
    static inline Ref<PlantBadges> Instance;

    /// From now until it hides.
    void Show(SinglePlantInfoUI& badge);

private:
    struct Shown {
        Ref<SinglePlantInfoUI> badge;
        /// In interface units from where the badge would float on its own.
        Vec2 shift{0};
        bool placed = false;
    };

    void OnCreate() override { Instance = this; }
    void OnLateUpdate() override;

    std::vector<Shown> shown;
};

} // namespace game
