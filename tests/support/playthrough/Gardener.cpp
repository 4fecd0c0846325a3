#include "support/playthrough/Gardener.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantUI.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/devices/Humidifyer.h"
#include "game/room/devices/Lamp.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/PlantsOnSceneCollection.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "support/TestHost.h"
#include "support/playthrough/SpotRating.h"
#include "support/playthrough/Stuck.h"

#include <algorithm>

namespace support {

using namespace engine;
using namespace game;
using namespace Survey;

namespace {

constexpr float kSpotStep = 0.6F;
constexpr int kNeeds = 2;
constexpr int kAllStars = 3;
/// For the score to fly to the bar and be counted.
constexpr float kLongestCount = 8;

const std::vector<Ref<PlantButtonUI>>& Panel()
{
    return The<BuildingButtonsUI>().Buttons();
}

const std::vector<Ref<Plant>>& Placed()
{
    return PlantsOnSceneCollection::Instance->collection;
}

const Plant& InHand()
{
    return *Ref<Plant>(MovementSystem::Instance->GetMovingPlant());
}

bool Likes(const ObjectSO& plant, const ObjectSO& other)
{
    return std::ranges::count(plant.friendPlant, other.objectName) > 0 ||
           static_cast<int>(plant.friendSize) == other.size.x;
}

/// Friends that want the same place can both have all their stars there.
int Affinity(const ObjectSO& one, const ObjectSO& other)
{
    const int friendships = int(Likes(one, other)) + int(Likes(other, one));
    return friendships * (one.sunlight == other.sunlight && one.humidity == other.humidity ? 3 : 1);
}

bool NeedsACactus()
{
    const auto isCactus = [](const auto& plant) { return plant->GetObjectSO().objectName == PlantName::Cactus; };
    return std::ranges::any_of(OpenTasks(),
                               [](const auto* task) { return std::holds_alternative<CactusInZone>(task->goal); }) &&
           std::ranges::none_of(Placed(), isCactus) && std::ranges::none_of(Panel(), isCactus);
}

int WorthOf(const NextPlantUI& card)
{
    constexpr int kNeededForATask = 1000;
    const ObjectSO& kind = card.GetSO();
    int affinity = 0;
    for (const Ref<Plant>& plant : Placed())
        affinity = std::max(affinity, Affinity(kind, plant->GetObjectSO()));
    return kind.score + affinity - card.GetPrice() +
           (kind.objectName == PlantName::Cactus && NeedsACactus() ? kNeededForATask : 0);
}

/// What rearranging is meant to raise.
std::pair<int, std::ptrdiff_t> Standing()
{
    return {TotalScoreCalculator::Instance->totalScore,
            std::ranges::count_if(Placed(), [](const Ref<Plant>& plant) { return plant->GetStars() == kAllStars; })};
}

} // namespace

void Gardener::Grow()
{
    const NewPlantButtonUI& newPlant = The<NewPlantButtonUI>();
    if (!Panel().empty())
        PlantNext();
    else if (host.WaitUntil([&] { return newPlant.IsShown(); }, kLongestCount))
        TakeChoice();
    else
        Require(Rearrange(), "out of plants at a score of " + std::to_string(Standing().first) +
                                 " with the next choice at " +
                                 std::to_string(CurrentProgress().RunningLevel().MaxScore));
}

bool Gardener::Rearrange()
{
    const auto before = Standing();
    const bool switched = SwitchDevicesOn();
    for (const Ref<Plant>& plant : std::vector(Placed())) {
        if (plant->GetStars() == kAllStars)
            continue;
        mover.ShowFloorOf(plant->entity().Position());
        if (mover.player.PickUp(plant->entity()))
            PlaceWell();
        else if (MovementSystem::Instance->isMoving && !mover.player.SetDown())
            mover.SetAside();
    }
    return switched || Standing().first > before.first || Standing().second > before.second;
}

bool Gardener::SwitchDevicesOn()
{
    bool switched = false;
    for (const Device* device : All<Device>()) {
        const auto* lamp = dynamic_cast<const Lamp*>(device);
        if (device->isWorking || !device->entity().IsActiveSelf() || (lamp && !lamp->IsOrdinary()))
            continue;
        mover.SwitchOn(device->entity());
        switched = true;
    }
    return switched;
}

void Gardener::PlantNext()
{
    TakeFromPanel();
    const auto changeFloors = [this] {
        SendBack();
        mover.ShowFloor(!ShowsUpstairs());
        TakeFromPanel(Panel().size() - 1);
    };
    if (const int here = SwitchFloorButton::Instance ? NeedsMetHere() : kNeeds; here < kNeeds) {
        changeFloors();
        if (NeedsMetHere() < here)
            changeFloors();
    }
    PlaceWell();
}

int Gardener::NeedsMetHere() const
{
    const SpotRating rating(InHand());
    const std::vector<Spot> ranked = rating.Ranked(Spots(kSpotStep));
    const auto best = std::ranges::find_if(ranked, [this](const Spot& spot) { return mover.player.Fits(spot.foot); });
    return best == ranked.end() ? -1 : rating.NeedsMetAt(best->foot);
}

bool Gardener::PlantIn(const Bounds& zone, const std::vector<Bounds>& kept, std::optional<PlantName> kind)
{
    constexpr float kFineStep = 0.25F;
    constexpr float kRoomyArea = 40;
    const auto suits = [&](const auto& plant) { return !kind || plant->GetObjectSO().objectName == *kind; };
    const auto plantFromPanel = [&](std::size_t index) {
        mover.ShowFloorOf(zone.Center());
        TakeFromPanel(index);
        std::vector<Spot> spots = Spots(kFineStep, Bounds::Around(zone.Center(), zone.Extents() + Vec3(0, 1, 0)));
        std::erase_if(spots, [&](const Spot& spot) { return !Touches(BodyAt(InHand().entity(), spot.foot), zone); });
        // A small zone may have to hold several, so it is filled from one end.
        const bool roomy = zone.Size().x * zone.Size().z > kRoomyArea;
        if ((roomy && mover.SetDownOnAny(SpotRating(InHand()).Ranked(spots))) || mover.SetDownIn(zone))
            return true;
        PlaceWell();
        return false;
    };

    std::vector<Ref<Plant>> spare = Placed();
    for (auto next = std::ranges::find_if(Panel(), suits); next != Panel().end();
         next = std::ranges::find_if(Panel(), suits))
        if (plantFromPanel(next - Panel().begin()))
            return true;
    if (!kind && The<NewPlantButtonUI>().IsShown())
        return false;

    std::erase_if(spare, [&](const Ref<Plant>& plant) {
        return !suits(plant) ||
               std::ranges::any_of(kept, [&](const Bounds& other) { return IsIn(plant->entity(), other); });
    });
    if (spare.empty())
        return false;
    mover.PickUp(std::ranges::min(spare, {}, [](const Ref<Plant>& plant) {
                     return std::pair(plant->plantSize, plant->Height());
                 })->entity());
    SendBack();
    return plantFromPanel(Panel().size() - 1);
}

void Gardener::TakeFromPanel(std::size_t index)
{
    constexpr float kStripSettles = 0.3F;
    host.Wait(kStripSettles);
    mover.Press(Panel().at(index)->button->entity());
    mover.Await([] { return MovementSystem::Instance->GetMovingPlant() != nullptr; }, "a plant to come from the panel");
    // Over a wall it would be in its wall pot, whose size says nothing about standing.
    for (const Spot& spot : Spots(kSpotStep)) {
        if (!InHand().IsWallPlant())
            break;
        if (mover.player.Fits(spot.foot))
            mover.player.CarryTo(spot.foot);
    }
}

void Gardener::PlaceWell()
{
    const std::vector<Spot> ranked = SpotRating(InHand()).Ranked(Spots(kSpotStep));
    if (mover.SetDownOnAny(ranked))
        return;
    // A finger that holds a plant cannot move the camera: it sends the plant back, looks for the best spot, and takes
    // the plant again.
    Require(mover.player.pointer.IsFinger() && !ranked.empty(), "no spot for a plant");
    SendBack();
    const Vec3 best = ranked.front().foot;
    mover.ShowFloorOf(best);
    mover.player.pointer.LookFor(best, [&] { return SimulatedPointer::IsClear(Camera::Main->WorldToScreen(best)); });
    TakeFromPanel(Panel().size() - 1);
    Require(mover.SetDownOnAny(SpotRating(InHand()).Ranked(Spots(kSpotStep))), "no spot for a plant in sight");
}

void Gardener::SendBack()
{
    const std::size_t waiting = Panel().size();
    mover.player.PutAway();
    Require(!MovementSystem::Instance->isMoving && Panel().size() == waiting + 1,
            "a plant did not go back to the panel");
}

void Gardener::TakeChoice()
{
    OpenChoice();
    for (const NextPlantUI* card : ChooseCards())
        mover.Press(card->entity());
    ConfirmChoice();
}

void Gardener::OpenChoice()
{
    constexpr float kCardsAreDealt = 1.5F;
    mover.Await([] { return The<NewPlantButtonUI>().IsShown(); }, "a plant choice");
    host.Wait(kCardsAreDealt);
    mover.Press(The<NewPlantButtonUI>().newPlantButton->entity());
    mover.Await([] { return ChooseNextPlantWindowUI::Instance->entity().IsActive(); }, "the choice window");
    host.Wait(kCardsAreDealt);
}

std::vector<NextPlantUI*> Gardener::ChooseCards() const
{
    const auto& cards = ChooseNextPlantWindowUI::Instance->Cards();
    std::vector<NextPlantUI*> best;
    int bestWorth = 0;
    for (auto first = cards.begin(); first != cards.end(); ++first)
        for (auto second = first + 1; second != cards.end(); ++second) {
            const int worth = WorthOf(**first) + WorthOf(**second) + Affinity((*first)->GetSO(), (*second)->GetSO());
            if ((*first)->GetPrice() + (*second)->GetPrice() <= CurrentProgress().Coins &&
                (best.empty() || worth > bestWorth)) {
                best = {first->Get(), second->Get()};
                bestWorth = worth;
            }
        }
    Require(!best.empty(), "the coins pay for no two cards");
    return best;
}

void Gardener::ConfirmChoice()
{
    constexpr float kButtonPopsIn = 0.9F;
    const std::size_t waiting = Panel().size();
    host.Wait(kButtonPopsIn);
    mover.Press(ChooseNextPlantWindowUI::Instance->confirmChoiceButton->entity());
    Require(Panel().size() == waiting + 2, "the chosen cards did not reach the panel");
    host.Wait(kButtonPopsIn);
}

} // namespace support
