#include "game/story_ui/tutorial/ClearOfTheWork.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "game/foundation/services/AllServices.h"
#include "game/foundation/services/ITask.h"
#include "game/foundation/services/ITaskService.h"
#include "game/room/carry/CarryNeighbours.h"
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
/// Pixels of plants and things that another place must leave clear beyond what this one does before the card goes
/// there.
constexpr float kClearlyLess = 150;

float SizeOf(const engine::Area& area)
{
    return area.IsEmpty() ? 0 : area.Size().x * area.Size().y;
}

} // namespace

void ClearOfTheWork::OnStart()
{
    if (!places.empty())
        StandAt(0);
}

void ClearOfTheWork::OnLateUpdate()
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

float ClearOfTheWork::Covered() const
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
    if (const Ref<ITask> tasks = AllServices::Single<ITaskService>()->GetCurrentTask())
        for (const Ref<Entity>& thing : tasks->ThingsAskedFor())
            if (thing && thing->IsActive())
                covered += SizeOf(card.Within(BodyOnScreen(*thing, view, Vec3(0))));
    return covered;
}

void ClearOfTheWork::StandAt(std::size_t place)
{
    standing = place;
    engine::Widget(entity()).At(places[place].anchor, places[place].offset.x, places[place].offset.y);
}

} // namespace game
