#pragma once

#include "game/foundation/EngineNames.h"

#include <vector>

namespace game {

class Plant;

/// On the parent of all placed plants. The carried plant is in none of its lists.
class PlantsOnSceneCollection final : public engine::Component {
public:
    static inline Ref<PlantsOnSceneCollection> Instance;

    /// Hidden ones included. Rebuilt whenever a plant comes or goes.
    std::vector<Ref<Plant>> collection;
    std::vector<Ref<Plant>> FirstFloorCollection;
    std::vector<Ref<Plant>> SecondFloorCollection;

    /// A plant's widget has hidden, and its score has risen or fallen by so much since it last did.
    Event<Plant&, int> OnPlantScoreSettled;

    void UpdateChildren();
    void SwitchFirstFloorCollection(bool turnOn);
    void SwitchSecondFloorCollection(bool turnOn);
    /// Whether the first floor's plants may be picked up.
    void SwitchItemsMoveOnFirstFloorPossibility(bool turnOn);

private:
    void OnCreate() override { Instance = this; }
    void OnChildrenChanged() override { UpdateChildren(); }
};

} // namespace game
