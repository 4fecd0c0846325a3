#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// Presents its children from the keyboard: O hides them, P pops them in one by one, L shows them at once.
class PlantsPopUp final : public engine::Component {
public:
    void HidePlants();
    void ShowPlants();
    engine::Routine SpawnPlants();
    void Animate(Entity& plantTransform);

private:
    void OnUpdate() override;

    std::vector<Ref<Entity>> plantsList;
};

} // namespace game
