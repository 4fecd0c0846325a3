#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/foundation/Layers.h"
#include "game/foundation/levels/Levels.h"
#include "game/progression/score/NewScoreUI.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/MoveState.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/pets/Animal.h"
#include "game/room/plants/PlantNeeds.h"
#include "game/room/plants/SinglePlantInfoUI.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/room/zones/EnvironmentZone.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

namespace game {

namespace {

using engine::Camera;
using engine::Collider;

/// Of every size, with every kind of need, and some of them friends or enemies of each other.
constexpr std::array kKinds{PlantName::Aglaonema, PlantName::Basil,  PlantName::Snake_plant, PlantName::Monstera,
                            PlantName::Fern,      PlantName::Cactus, PlantName::Zamioculcas, PlantName::Alocasia,
                            PlantName::Pothos,    PlantName::Yucca,  PlantName::Lily,        PlantName::Desert_Rose};
/// Between the spots tried on one surface.
constexpr float kSpacing = 2.2F;
constexpr float kInset = 0.25F;

/// What the room shows of its plants: the carried one's panel, and every badge.
struct Shown {
    Sunlight sunlight = Sunlight::Low;
    Humidity humidity = Humidity::Low;
    bool sunlightLit = false, humidityLit = false;
    std::map<const Plant*, std::string> badges;
    int total = 0;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    out << "sunlight " << int(shown.sunlight) << (shown.sunlightLit ? " lit" : "") << ", humidity "
        << int(shown.humidity) << (shown.humidityLit ? " lit" : "") << ", total " << shown.total << ", badges";
    for (const auto& [plant, text] : shown.badges)
        out << " " << ToString(plant->GetObjectSO().objectName) << ":" << text;
    return out;
}

bool IsLit(const PlantNeeds::NeedsInfo& need)
{
    return need.icon->entity().Parent()->IsActiveSelf();
}

struct CarriedPreview : testing::TestWithParam<int>, RoomPlay {
    CarriedPreview() : RoomPlay(engine::PointerDevice::Mouse, {.scene = Levels::Scene(GetParam())}) {}

    /// While carried, from the panel and the badges; once set down, from the plant itself and the score.
    Shown Look(const Plant& plant, bool carried) const
    {
        Shown shown{plant.GetSunlight(), plant.GetHumidity()};
        if (carried) {
            shown.sunlightLit = IsLit(PlantNeeds::Instance->sunlightInfo);
            shown.humidityLit = IsLit(PlantNeeds::Instance->humidityInfo);
        } else {
            shown.sunlightLit = plant.GetSunlight() == plant.GetObjectSO().sunlight;
            shown.humidityLit = plant.GetHumidity() == plant.GetObjectSO().humidity;
        }
        for (const SinglePlantInfoUI* badge : host.Root().FindAllInChildren<SinglePlantInfoUI>()) {
            Plant& owner = *badge->plant;
            shown.badges[&owner] = carried ? badge->scoreText->text : std::to_string(owner.GetScore());
        }
        // While a plant is carried, the score bar's number shows what the room would come to, on both floors.
        shown.total =
            carried ? std::stoi(NewScoreUI::Instance->scoreText->text) : TotalScoreCalculator::Instance->totalScore;
        return shown;
    }

    /// The zones whose markings are drawn, and those that give the carried plant anything where it would be set down.
    std::pair<std::set<const Entity*>, std::set<const Entity*>> DrawnAndRead(const Plant& plant) const
    {
        std::pair<std::set<const Entity*>, std::set<const Entity*>> zones;
        for (const EnvironmentZone* zone : host.Root().FindAllInChildren<EnvironmentZone>())
            if (zone->decalProjector->fadeFactor > 0)
                zones.first.insert(&zone->entity());
        engine::Solid body = plant.entity().Get<Collider>().WorldShape();
        body.center += Hand().Target() - plant.entity().Position();
        for (const Collider* zone : Plant::ZonesAt(body, Hand().Target()))
            if (const auto* found = zone->entity().Find<EnvironmentZone>(); found && found->GivesAnything())
                zones.second.insert(&zone->entity());
        return zones;
    }

    /// Spots on the tops of the surfaces of the floor that is shown, in rows across each.
    std::vector<Vec3> Spots() const
    {
        std::vector<Vec3> spots;
        for (const Collider* surface : host.Root().FindAllInChildren<Collider>()) {
            if (surface->entity().layer != Layers::kSurface)
                continue;
            const engine::Bounds top = surface->WorldBounds();
            for (float x = top.min.x + kInset; x < top.max.x - kInset + 0.01F; x += kSpacing)
                for (float z = top.min.z + kInset; z < top.max.z - kInset + 0.01F; z += kSpacing)
                    spots.emplace_back(x, top.max.y, z);
        }
        return spots;
    }

    /// Where the room and the spot are, for a failure.
    std::string Where(Vec3 spot) const
    {
        std::ostringstream where;
        where << Levels::Scene(GetParam()) << " at " << spot.x << ", " << spot.y << ", " << spot.z;
        return where.str();
    }

    /// Carries a plant quickly over each spot that can be seen, and sets it down where it may stand, at once.
    void PlayFloor(size_t& next, int& dropped)
    {
        const auto safe = engine::Platform::Get().SafeArea();
        const Vec2 corner = safe.origin * 2.0F + safe.size;
        // Sent back or otherwise gone, it reads as empty.
        Ref<Plant> held;
        const auto inHand = [&] { return held && Hand().GetMovingPlant() == held.Get(); };
        for (const Vec3& spot : Spots()) {
            if (!Hand().IsMoving()) {
                // A new plant waits at the start point until its Move handle is pressed.
                held = TakePlant(Assets::PlantOf(kKinds[next++ % kKinds.size()]));
                // Its handles take their places round the start point within a few frames, and once more round its
                // badge as that settles.
                engine::Rect& move = Hand().control->move->Get<engine::Rect>();
                Vec2 was = move.ScreenCenter();
                for (int frame = 0, still = 0; frame < 20 && still < 3; ++frame) {
                    host.Step();
                    const Vec2 now = move.ScreenCenter();
                    still = now == was ? still + 1 : 0;
                    was = now;
                }
                // The pointer comes to rest on it before the press, and there it stays.
                player.pointer.MoveTo(move.ScreenCenter());
                host.Step();
                player.pointer.ClickAt(move.ScreenCenter());
                ASSERT_TRUE(inHand() && Hand().State() == MoveState::Move)
                    << Where(spot) << ": the Move handle was not where it was shown";
            }
            ASSERT_TRUE(inHand()) << Where(spot) << ": the plant left the hand";
            Plant& plant = *held;
            const Vec2 point = Vec2(Camera::Main->WorldToScreen(spot)) + Hand().Grip();
            if (!support::SimulatedPointer::IsClear(point))
                continue;
            // Far across the room first, so that the plant trails behind the pointer when the click comes.
            player.pointer.MoveTo(corner - point);
            host.Step();
            player.pointer.MoveTo(point);
            host.Step();
            ASSERT_TRUE(inHand()) << Where(spot) << ": the plant left the hand on the way";
            if (!plant.CheckIfCanPlace(Hand().Target()))
                continue;
            const Vec3 target = Hand().Target();
            // The zones hear of the move at the next physics step.
            host.Wait(0.05F);
            ASSERT_TRUE(inHand()) << Where(spot) << ": the plant left the hand over the spot";
            const auto [drawn, read] = DrawnAndRead(plant);
            std::ostringstream differing;
            for (const auto& [these, others, what] :
                 {std::tuple(&drawn, &read, "drawn, not read:"), std::tuple(&read, &drawn, "read, not drawn:")})
                for (const Entity* zone : *these)
                    if (!others->contains(zone)) {
                        const Vec3 at = zone->Get<Collider>().WorldShape().center;
                        differing << " " << what << " " << zone->Parent()->name << " " << at.x << ", " << at.z;
                    }
            EXPECT_EQ(differing.str(), "") << "zones under " << ToString(plant.GetObjectSO().objectName) << " at "
                                           << target.x << ", " << target.y << ", " << target.z;
            const Shown preview = Look(plant, true);
            // The cat and the dog walk about: a place that they are near may be theirs by the time the click comes.
            constexpr float kPetsReach = 4;
            if (std::ranges::any_of(host.Root().FindAllInChildren<Animal>(), [&](const Animal* pet) {
                    return glm::distance(pet->entity().Position(), target) < kPetsReach;
                }))
                continue;
            player.pointer.ClickAt(point);
            ASSERT_FALSE(Hand().IsMoving()) << "refused at " << target.x << ", " << target.y << ", " << target.z;
            host.Step();
            ASSERT_TRUE(held) << Where(spot) << ": gone rather than set down";
            EXPECT_EQ(preview, Look(plant, false)) << ToString(plant.GetObjectSO().objectName) << " at " << target.x
                                                   << ", " << target.y << ", " << target.z;
            ++dropped;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(EveryRoom, CarriedPreview, testing::Range(0, Levels::kCount),
                         [](const auto& info) { return Levels::Scene(info.param); });

TEST_P(CarriedPreview, ShowsWhatThePlantGetsWhenItIsSetDown)
{
    host.Wait(1);
    size_t next = GetParam();
    int dropped = 0;
    ASSERT_NO_FATAL_FAILURE(PlayFloor(next, dropped));
    if (SwitchFloorButton::Instance) {
        if (Hand().GetMovingPlant())
            Hand().CancelMoving();
        SwitchFloorButton::Instance->SwitchFloor();
        host.Wait(1.5F);
        ASSERT_NO_FATAL_FAILURE(PlayFloor(next, dropped));
    }
    EXPECT_GT(dropped, 10);
}

} // namespace

} // namespace game
