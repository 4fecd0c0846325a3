/*
 * Records the state of a room as named facts, each with a text and, for things that stand
 * somewhere, a position and a turn. The constructor reads the running game, so one snapshot is
 * made before a restart and another after it, and Changes compares the two. Facts are copies,
 * which lets the first outlive the objects it was read from.
 */
#include "support/playthrough/RoomSnapshot.h"

#include "game/foundation/services/IPersistentProgressService.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "support/playthrough/Survey.h"

namespace support {

using namespace game;
using namespace Survey;
using std::to_string;

RoomSnapshot::RoomSnapshot()
{
    const auto note = [this](const std::string& key, const std::string& state, const Entity& thing) {
        facts[key] = {state, thing.Position(), thing.Euler().y};
    };
    for (const Ref<IMovable>& item : MovementSystem::Instance->itemCollection) {
        const std::string key = item->entity().name + " " + item->MoveId;
        // A hidden item gets no position, so where it is kept while out of sight does not count as
        // a change.
        if (item->entity().IsActiveSelf())
            note(key, "switches " + to_string(item->isWorking) + to_string(item->secondProjectorOn), item->entity());
        else
            facts[key] = {"out of sight"};
    }
    for (const Ref<Plant>& plant : PlantsOnSceneCollection::Instance->collection)
        note("plant " + plant->MoveId,
             plant->GetGUID() + " in pot " + to_string(plant->GetFloorPotIndex()) + " with stars " +
                 to_string(plant->GetStars()),
             plant->entity());
    // One digit for each box, such as 101 for three boxes with the middle one unfinished. These
    // joined texts depend on the order of the list, and an empty list leaves no fact at all.
    for (const BoxOnLevel* box : All<BoxOnLevel>())
        facts["boxes emptied"].state += to_string(box->boxIsFinished);
    for (const Ref<PlantButtonUI>& button : The<BuildingButtonsUI>().Buttons())
        facts["panel"].state += button->GetGUID() + " ";
    for (const TaskDefinition* task : OpenTasks())
        facts["open tasks"].state += task->name + " ";
    facts["scene"] = {engine::Scene::Get().Name()};
    facts["coins"] = {to_string(CurrentProgress().Coins)};
    facts["score"] = {to_string(TotalScoreCalculator::Instance->totalScore)};
    facts["a choice waits"] = {to_string(The<NewPlantButtonUI>().IsShown())};
    facts["the goal is reached"] = {to_string(NextLevelButtonUI::Instance->HasActivated())};
}

std::string RoomSnapshot::Changes(const RoomSnapshot& later) const
{
    constexpr float kRounding = 0.01F;
    std::string changes;
    for (const auto& [key, was] : facts) {
        const auto found = later.facts.find(key);
        if (found == later.facts.end()) {
            changes += "\n  " + key + " is gone";
            continue;
        }
        const Fact& now = found->second;
        // Movement is compared only if the text is the same, so a fact gives one line at most. The
        // remainder keeps a turn across the full circle small: from 359.995 to 0 degrees counts as
        // 0.005, within the rounding.
        if (now.state != was.state)
            changes += "\n  " + key + " was '" + was.state + "' and is '" + now.state + "'";
        else if (glm::distance(now.position, was.position) > kRounding ||
                 std::abs(std::remainder(now.yaw - was.yaw, 360.0F)) > kRounding)
            changes +=
                "\n  " + key + " has turned, or moved by " + to_string(glm::distance(now.position, was.position));
    }
    // The first loop sees only the keys of the earlier snapshot, so additions need a pass of their
    // own.
    for (const auto& [key, now] : later.facts)
        if (!facts.contains(key))
            changes += "\n  " + key + " is new";
    return changes;
}

} // namespace support
