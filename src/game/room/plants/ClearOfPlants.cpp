#include "game/room/plants/ClearOfPlants.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <algorithm>

namespace game {

namespace {

/// Seconds between looks at what the card covers: it need not follow a moving view frame by frame, and it should not
/// hop about while the view moves.
constexpr float kLookEvery = 0.25F;
/// Pixels of plants that another place must leave clear beyond what this one does before the card goes there.
constexpr float kClearlyLess = 150;

float SizeOf(const engine::Area& area)
{
    return area.IsEmpty() ? 0 : area.Size().x * area.Size().y;
}

} // namespace

void ClearOfPlants::OnStart()
{
    if (!places.empty())
        StandAt(0);
}

void ClearOfPlants::OnLateUpdate()
{
    sinceLooked += engine::Time::Delta();
    if (sinceLooked < kLookEvery || places.size() < 2 || !entity().IsActive() || !engine::Camera::Main ||
        !PlantsOnSceneCollection::Instance)
        return;
    sinceLooked = 0;
    const std::size_t was = standing;
    const float here = Covered();
    if (here <= 0)
        return;
    std::size_t best = was;
    float least = here - kClearlyLess;
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (place == was)
            continue;
        StandAt(place);
        if (const float covered = Covered(); covered < least) {
            least = covered;
            best = place;
        }
    }
    StandAt(best);
}

float ClearOfPlants::Covered() const
{
    const engine::View view = engine::Camera::Main->GetView();
    const engine::Area card = entity().Get<engine::Rect>().ScreenArea();
    float covered = 0;
    for (const Ref<Plant>& plant : PlantsOnSceneCollection::Instance->collection) {
        // Those of a floor not shown are hidden.
        if (!plant || !plant->entity().IsActive())
            continue;
        covered += SizeOf(card.Within(BodyOnScreen(*plant, view)));
        if (const auto* badge = plant->entity().FindInChildren<SinglePlantInfoUI>(); badge && badge->IsShowing())
            covered += SizeOf(card.Within(badge->OnScreen(view)));
    }
    return covered;
}

void ClearOfPlants::StandAt(std::size_t place)
{
    standing = place;
    engine::Widget(entity()).At(places[place].anchor, places[place].offset.x, places[place].offset.y);
}

} // namespace game
