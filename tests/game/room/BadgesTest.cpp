#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/RoomFixture.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/SinglePlantInfoUI.h"

namespace game {

namespace {

/// A plant carried up to one that stands still, in a real room, as a person sees the two at 1366 by 768.
struct Meeting {
    const char* name;
    const char* scene;
    PlantName still;
    /// Where it stands, across the floor: it goes on the top of whatever is there.
    Vec2 spot;
    PlantName carried;
    /// Which way the carried one is from it on the screen: (1, 0) to the right, (0, -1) toward the viewer.
    Vec2 side;
    /// How far apart their pots are.
    float gap = 0.05F;
    bool upstairs = false;
    /// Wider when the player has zoomed out, and the plants look small beside the badges.
    float fieldOfView = 20;
};

const Meeting kMeetings[] = {
    {"AnAglaonemaRightOfASnakePlant", "Level_2_New", PlantName::Snake_plant, {2, -5.5F}, PlantName::Aglaonema, {1, 0}},
    {"AnAglaonemaLeftOfASnakePlant", "Level_2_New", PlantName::Snake_plant, {2, -5.5F}, PlantName::Aglaonema, {-1, 0}},
    {.name = "ABasilOnTheFloorBeforeAFernOnTheSill",
     .scene = "Level_2_New",
     .still = PlantName::Fern,
     .spot = {-0.5F, 8.8F},
     .carried = PlantName::Basil,
     .side = {0, -1},
     .gap = 0.1F,
     .upstairs = true,
     .fieldOfView = 30},
    {"ABegoniaBesideTheLilyOnTheCafeTable",
     "Level_6_New",
     PlantName::Lily,
     {-4.6F, -9.4F},
     PlantName::Begonia,
     {-1, 0}},
};

/// The top of what the floor shown has at a point.
Vec3 Top(Vec2 spot)
{
    const auto hit = engine::Physics::Get().Raycast({{spot.x, 60, spot.y}, -engine::kUp}, 120, Layers::kSurface);
    return hit ? hit->point : Vec3(spot.x, 0, spot.y);
}

float PotRadius(const Plant& plant)
{
    return plant.entity().Get<engine::Collider>().WorldBounds().Extents().x;
}

struct CarriedBadge : testing::TestWithParam<Meeting> {};

INSTANTIATE_TEST_SUITE_P(RealRooms, CarriedBadge, testing::ValuesIn(kMeetings),
                         [](const testing::TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

// What a person sees with the carried plant's badge, against the same picture without it.
TEST_P(CarriedBadge, LeavesTheNeighboursScoreInViewAndMostOfItsPlant)
{
    const Meeting& meeting = GetParam();
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = meeting.scene, .drawing = support::Drawing::On});
    engine::Screen::Get().Resize({1366, 768});
    play.host.Wait(1);
    if (SwitchFloorButton::Instance && SwitchFloorButton::Instance->ShowsSecondFloor() != meeting.upstairs) {
        SwitchFloorButton::Instance->SwitchFloor();
        play.host.Wait(1.5F);
    }
    CameraMovement::Instance->targetFieldOfView = meeting.fieldOfView;
    Plant& still = play.PlacePlant(Top(meeting.spot), Assets::PlantOf(meeting.still));
    // Its points fly to the score bar.
    play.host.Wait(3);
    Plant& carried = RoomPlay::TakePlant(Assets::PlantOf(meeting.carried));
    const Vec3 right = engine::Camera::Main->entity().Right();
    const Vec3 ahead = engine::Camera::Main->entity().Forward();
    const Vec3 side = glm::normalize(Vec3(right.x, 0, right.z)) * meeting.side.x +
                      glm::normalize(Vec3(ahead.x, 0, ahead.z)) * meeting.side.y;
    const float apart = PotRadius(still) + PotRadius(carried) + meeting.gap;
    const Vec3 next = still.entity().Position() + side * apart;
    ASSERT_TRUE(play.player.CarryTo(Top({next.x, next.z})));
    play.host.Wait(0.5F);
    auto* theirs = still.entity().FindInChildren<SinglePlantInfoUI>();
    auto* mine = carried.entity().FindInChildren<SinglePlantInfoUI>();
    ASSERT_TRUE(theirs->IsShowing() && mine->IsShowing());

    const engine::Image seen = play.host.Screenshot();
    theirs->icons->SetActive(false);
    const engine::Image alone = play.host.Screenshot();
    theirs->icons->SetActive(true);
    mine->icons->SetActive(false);
    const engine::Image without = play.host.Screenshot();
    std::vector<engine::MeshRenderer*> meshes = still.entity().FindAllInChildren<engine::MeshRenderer>();
    for (engine::MeshRenderer* mesh : meshes)
        mesh->SetEnabled(false);
    const engine::Image bare = play.host.Screenshot();

    const auto scoreOf = [](const SinglePlantInfoUI* badge) {
        return badge->scoreText->entity().Get<engine::Rect>().ScreenArea();
    };
    const engine::Area score = scoreOf(theirs);
    const int hiddenScore = Changed(seen, without, score);
    // The edge of a shadow may reach it.
    EXPECT_LE(float(hiddenScore), 0.03F * score.Size().x * score.Size().y)
        << hiddenScore << " pixels of the neighbour's score are under the carried plant's badge";

    const engine::Area own = scoreOf(mine);
    const int ownHidden = Changed(seen, alone, own);
    EXPECT_LE(float(ownHidden), 0.03F * own.Size().x * own.Size().y)
        << ownHidden << " pixels of the carried plant's score are under the neighbour's badge";

    const engine::Area badge = theirs->OnScreen(engine::Camera::Main->GetView());
    const auto ofThePlant = [&](int x, int row) { return !badge.Contains({x, seen.height - row}); };
    const engine::Area plant = BodyOnScreen(still, engine::Camera::Main->GetView());
    const int shown = Changed(without, bare, plant, ofThePlant);
    const int hidden = Changed(without, bare, plant,
                               [&](int x, int row) { return ofThePlant(x, row) && Differs(seen, without, x, row); });
    ASSERT_GT(shown, 200) << "the neighbour is in view";
    EXPECT_LE(hidden, shown / 3) << hidden << " of the neighbour's " << shown
                                 << " pixels are under the carried plant's badge";
}

} // namespace

} // namespace game
