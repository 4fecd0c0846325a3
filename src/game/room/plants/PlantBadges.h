#pragma once

#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

class SinglePlantInfoUI;

/// Keeps the score badges over neighbouring plants readable. A badge that would cover none on the screen stays where it
/// floats; the others, in a fixed order, lower plants first, each take the nearest free place on the screen above or
/// beside their own, and are lifted clear of the rest only where a crowd leaves none near. The order does not depend on
/// the camera, so a turn or a pan never makes two badges trade places, and a badge glides to its new place rather than
/// jumping. Badges also keep out from under the panels that stand in front of the room.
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
    void OnStart() override;
    void OnLateUpdate() override;
    std::vector<engine::Area> PanelsShown() const;

    std::vector<Shown> shown;
    /// The interface panels that stay in front of the room while a plant is carried.
    std::vector<Ref<Entity>> panels;
};

} // namespace game
