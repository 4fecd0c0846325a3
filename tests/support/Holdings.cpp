/*
 * Takes stock of a player's plants, coins, tasks and skins, and checks that the change between two
 * moments adds up. The constructor counts from a progress record; InRoom has the running managers
 * fill such a record, passes it on and adds what the choice window shows. Unexplained compares a
 * later stock with an earlier one and relies on Charged for the coins. Prices of pairs and rerolls
 * come from the earlier stock, so it has to be taken while the choice is still open.
 */
#include "support/Holdings.h"

#include "support/Prices.h"

#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "game/tasks/TaskScript.h"

#include <algorithm>
#include <map>

namespace support {

using namespace game;

namespace {

constexpr int kPlantsInAChoice = 2;

/// The room file's prizes, task by task; none for a room without a file.
const std::vector<int>& PrizesOf(const std::string& scene)
{
    static std::map<std::string, std::vector<int>> known;
    // Each scene's file is looked up once, and a room without one is remembered with an empty
    // list. Growing a map does not move its values, so the returned references stay valid.
    const auto [found, isNew] = known.try_emplace(scene);
    if (isNew && engine::Content::Exists("rooms/" + scene + ".json"))
        for (const engine::Json& prize : engine::Json::Load("rooms/" + scene + ".json")["prizes"].Items())
            found->second.push_back(prize.As<int>());
    return found->second;
}

template <typename List, typename Item>
bool Holds(const List& list, const Item& item)
{
    return std::ranges::find(list, item) != list.end();
}

} // namespace

// A choice counts as the two plants it will become. With 3 placed, 2 on the panel and 1 choice,
// `plants` is 3 + 2 + 2 = 7 and `pantry` 5; once the pair is taken, both are 7.
Holdings::Holdings(const PlayerProgress& progress, const LevelProgress& level, const std::string& scene)
    : plants(static_cast<int>(level.infoForPlants.size() + level.PlantsOnButton_new.size()) +
             kPlantsInAChoice * level.PlantButtonCounter),
      pantry(static_cast<int>(level.infoForPlants.size() + level.PlantsOnButton_new.size())),
      coins(progress.Coins),
      threshold(level.MaxScore),
      score(level.Score),
      tasksDone(static_cast<int>(std::ranges::count(level.TasksOnLevel, true))),
      prizes(0)
{
    const std::vector<int>& prizeList = PrizesOf(scene);
    // Stops at the shorter list, so a room without a file has no prizes.
    for (std::size_t task = 0; task < level.TasksOnLevel.size() && task < prizeList.size(); ++task)
        if (level.TasksOnLevel[task])
            prizes += prizeList[task];
    for (const auto& [skin, plant] : progress.userCollection)
        skins.push_back(skin);
}

Holdings Holdings::InRoom()
{
    // Not a real save, which would have the tasks checked at moments when the game never does.
    PlayerProgress record;
    ProgressManager::Instance->UpdateProgress(record);
    PlantCreatingSystem::Instance->UpdateProgress(record);
    CollectionManager::Instance->UpdateProgress(record);
    record.Coins = CurrentProgress().Coins;
    // If the current task is not a TaskScript, the list stays empty, and the tasks done and the
    // prizes count as zero.
    if (const TaskScript* script =
            dynamic_cast<const TaskScript*>(AllServices::Single<ITaskService>()->GetCurrentTask().Get()))
        for (int task = 0; task < std::ssize(script->Table().tasks); ++task)
            record.TasksOnLevel.push_back(script->IsDone(task));
    // The record stands for the level too, as the managers have written both kinds of figures into
    // it.
    Holdings holdings(record, record, engine::Scene::Get().Name());

    if (ChooseNextPlantWindowUI* window = ChooseNextPlantWindowUI::Instance.Get()) {
        Choice& choice = holdings.choice;
        choice.shown = window->entity().IsActive();
        // Read from the label, so it is the cost the player sees. A text that does not begin with
        // a number throws.
        choice.rerollCost = std::stoi(window->rerollCostText->text);
        for (const Ref<NextPlantUI>& card : window->Cards()) {
            choice.cards.push_back(card.Id());
            if (window->IsPlantSelected(*card)) {
                choice.pairSkins.push_back(card->GetVariantGUID());
                choice.pairPrice += ListedPrice(card->GetVariantGUID());
            }
        }
    }
    return holdings;
}

int Holdings::Charged(const Holdings& earlier) const
{
    // Prizes gained count as a negative charge. If they rise from 3 to 5 while a pair for 4 is
    // bought, the result is 3 - 5 + 4 = 2.
    int charged = earlier.prizes - prizes;
    // A pair shows as exactly two more in the pantry. Failing that, other cards in a window open
    // both times mean a reroll.
    const bool boughtPair = pantry == earlier.pantry + kPlantsInAChoice;
    if (boughtPair)
        charged += earlier.choice.pairPrice;
    else if (earlier.choice.shown && choice.shown && choice.cards != earlier.choice.cards)
        charged += earlier.choice.rerollCost;
    // Skins that came with the pair are left out, since the pair's price already covers them.
    for (const std::string& skin : skins)
        if (!Holds(earlier.skins, skin) && !(boughtPair && Holds(earlier.choice.pairSkins, skin)))
            charged += ListedPrice(skin);
    return charged;
}

std::string Holdings::Unexplained(const Holdings& earlier) const
{
    const auto change = [](const std::string& what, int from, int to) {
        return what + " went from " + std::to_string(from) + " to " + std::to_string(to);
    };
    if (threshold < earlier.threshold)
        return change("the threshold", earlier.threshold, threshold);
    if (tasksDone < earlier.tasksDone)
        return change("the tasks done", earlier.tasksDone, tasksDone);

    const bool passedThreshold = threshold > earlier.threshold;
    // Passing a threshold has to bring a new choice, so the count must rise, say from 7 to 9. At
    // any other time it must stay exactly the same.
    if (passedThreshold ? plants <= earlier.plants : plants != earlier.plants)
        return change("plants and choices", earlier.plants, plants);

    // A threshold pays one coin at most, and only as the total reaches it.
    const int expected = earlier.coins - Charged(earlier);
    const bool thresholdPaid = (passedThreshold || score >= threshold) && coins == expected + 1;
    if (coins != expected && !thresholdPaid)
        return change("coins", earlier.coins, coins) + ", where " + std::to_string(expected) + " was due";
    return "";
}

} // namespace support
