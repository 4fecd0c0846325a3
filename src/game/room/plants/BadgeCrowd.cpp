#include "game/room/plants/BadgeCrowd.h"

#include "engine/render/Camera.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>
#include <vector>

namespace game {

void BadgeCrowd::OnLateUpdate()
{
    // Badges show only while something is carried.
    if (!engine::Camera::Main || !PlantsOnSceneCollection::Instance || !MovementSystem::Instance ||
        !MovementSystem::Instance->isMoving)
        return;
    const engine::View view = engine::Camera::Main->GetView();
    struct Shown {
        SinglePlantInfoUI* badge;
        engine::Area area;
        float depth;
        bool carried;
    };
    std::vector<Shown> shown;
    const auto add = [&](const Plant* plant) {
        if (auto* badge = plant ? plant->entity().FindInChildren<SinglePlantInfoUI>() : nullptr;
            badge && badge->IsShowing())
            shown.push_back(
                {badge, badge->OnScreen(view), view.ToScreen(plant->entity().Position()).z, plant->IsCarried()});
    };
    // The carried plant is in none of the lists of placed ones.
    add(MovementSystem::Instance->GetMovingPlant());
    for (const Ref<Plant>& placed : PlantsOnSceneCollection::Instance->collection)
        add(placed.Get());
    for (const Shown& mine : shown)
        mine.badge->StepBack(!mine.carried && std::ranges::any_of(shown, [&](const Shown& other) {
            return &other != &mine && (other.carried || other.depth < mine.depth) &&
                   !other.area.Within(mine.area).IsEmpty();
        }));
}

} // namespace game
