#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/RoomFixture.h"
#include "game/room/RoomSweep.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <functional>
#include <optional>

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
    /// Where the carried one is held, across the floor, where it is not beside the other.
    std::optional<Vec2> held;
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
    {.name = "AColeusRightOfASnakePlantOnTheSill",
     .scene = "Level_3_New",
     .still = PlantName::Snake_plant,
     .spot = {2, 11.8F},
     .carried = PlantName::Coleus,
     .side = {1, 0},
     .fieldOfView = 30},
    // Carried before a tall plant, which its badge hides.
    {"AnAglaonemaBeforeASnakePlant", "Level_2_New", PlantName::Snake_plant, {2, -5.5F}, PlantName::Aglaonema, {0, -1}},
    // Carried behind a plant, under where its badge floats.
    {"AFernBehindAnAglaonemaByTheCoffeeTable", "Level_3_New", PlantName::Aglaonema, {1.5F, 3}, PlantName::Fern, {0, 1}},
    // Just behind a tall plant by the bedroom table, where its badge would lie across the carried plant's leaves.
    {.name = "AFernBehindASnakePlantByTheBedroomTable",
     .scene = "Level_2_New",
     .still = PlantName::Snake_plant,
     .spot = {-12.3F, -8.1F},
     .carried = PlantName::Fern,
     .side = {0, 1},
     .upstairs = true},
    // Beside one on the round table, where the carried plant's own badge would lie over the other's wishes.
    {"APothosLeftOfAPileaOnTheRoundTable", "Level_0_New", PlantName::Pilea, {-1, -0.5F}, PlantName::Pothos, {-1, 0}},
    // Held on the bay's step behind a plant on the floor, where the badge over that one would lie across it.
    {.name = "AVioletOnTheBayStepBehindAColeus",
     .scene = "Level_4_New",
     .still = PlantName::Coleus,
     .spot = {1.25F, 3},
     .carried = PlantName::African_Violet,
     .side = {},
     .held = Vec2(3.9F, 4.2F)},
    // A tall plant just before a smaller one, as one taken from the panel may come out.
    {"ASnakePlantJustBeforeAColeusByTheBear",
     "Level_1_New",
     PlantName::Coleus,
     {0.5F, -4},
     PlantName::Snake_plant,
     {-0.7F, -1}},
};

void Hide(Entity& thing, bool hidden)
{
    for (engine::MeshRenderer* mesh : thing.FindAllInChildren<engine::MeshRenderer>())
        mesh->SetEnabled(!hidden);
}

/// How far apart two pictures are at a pixel, over the three colours.
int Distance(const engine::Image& a, const engine::Image& b, int x, int row)
{
    const std::size_t at = (std::size_t(row) * std::size_t(a.width) + std::size_t(x)) * 4;
    int apart = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
        apart += std::abs(int(a.pixels[at + channel]) - int(b.pixels[at + channel]));
    return apart;
}

/// A thing as the player sees it under a badge: the pixels of it that show, and those the badge hides, where less than
/// a third of what the thing adds to the room shows through. A pale badge lets half of it show, or more, and hides none
/// of it but where the figures of its score, kept in full colour to be read, lie over it; the tail of the thing's own
/// points down onto it. Under another plant's badge, what a plant's own covers is left out. Leaves both shown again.
struct UnderBadge {
    engine::Image seen, withoutBadge;
    int shown = 0, hidden = 0;

    UnderBadge(support::GameHost& host, Plant& plant, const SinglePlantInfoUI& over)
        : UnderBadge(host, plant.entity(), over)
    {
    }

    UnderBadge(support::GameHost& host, Entity& thing, const SinglePlantInfoUI& over)
    {
        seen = host.Screenshot();
        over.icons->SetActive(false);
        withoutBadge = host.Screenshot();
        Hide(thing, true);
        const engine::Image bare = host.Screenshot();
        over.icons->SetActive(true);
        const engine::Image badgeAlone = host.Screenshot();
        Hide(thing, false);

        const engine::View view = engine::Camera::Main->GetView();
        const engine::Area body = BodyOnScreen(thing, view, Vec3(0));
        const auto* mine = thing.FindInChildren<SinglePlantInfoUI>();
        const engine::Area own = !mine || mine == &over ? engine::Area{} : mine->OnScreen(view);
        const auto ofTheThing = [&](int x, int row) { return !own.Contains({x, seen.height - row}); };
        const engine::Area score = over.Alpha() < 1 ? over.ScoreOnScreen() : engine::Area{};
        const engine::Area tail = mine == &over ? over.TailOnScreen() : engine::Area{};
        shown = Changed(withoutBadge, bare, body, ofTheThing);
        hidden = Changed(withoutBadge, bare, body, [&](int x, int row) {
            const Vec2 at(x, seen.height - row);
            return ofTheThing(x, row) && !score.Contains(at) && !tail.Contains(at) &&
                   3 * Distance(seen, badgeAlone, x, row) < Distance(withoutBadge, bare, x, row);
        });
    }
};

/// A plant's badge, which must be showing.
SinglePlantInfoUI& ShownBadgeOf(Plant& plant)
{
    auto* badge = plant.entity().FindInChildren<SinglePlantInfoUI>();
    EXPECT_TRUE(badge && badge->IsShowing());
    return *badge;
}

/// The top of what the floor shown has at a point.
Vec3 Top(Vec2 spot)
{
    const auto hit = engine::Physics::Get().Raycast({{spot.x, 60, spot.y}, -engine::kUp}, 120, Layers::kSurface);
    return hit ? hit->point : Vec3(spot.x, 0, spot.y);
}

/// A way on the screen as a way across the floor: (1, 0) to the right, (0, -1) toward the viewer.
Vec3 AcrossTheFloor(Vec2 side)
{
    const Vec3 right = engine::Camera::Main->entity().Right();
    const Vec3 ahead = engine::Camera::Main->entity().Forward();
    return glm::normalize(Vec3(right.x, 0, right.z)) * side.x + glm::normalize(Vec3(ahead.x, 0, ahead.z)) * side.y;
}

float PotRadius(const Plant& plant)
{
    return plant.entity().Get<engine::Collider>().WorldBounds().Extents().x;
}

/// A real room drawn as the window shows it, on the floor asked for, at a field of view.
struct DrawnRoom : RoomPlay {
    DrawnRoom(const char* scene, bool upstairs, float fieldOfView,
              std::optional<PlayerProgress> progress = std::nullopt)
        : RoomPlay(engine::PointerDevice::Mouse,
                   {.scene = scene, .progress = std::move(progress), .drawing = support::Drawing::On})
    {
        host.SettleAtTheFirstWindowSize();
        ShowFloor(host, upstairs);
        CameraMovement::Instance->targetFieldOfView = fieldOfView;
    }
};

/// The badge of a plant set down at a spot, shown while a new plant is in the hand.
SinglePlantInfoUI& BadgeWhileCarrying(DrawnRoom& play, Vec2 spot, PlantName kind)
{
    Plant& plant = play.PlacePlant(Top(spot), Assets::PlantOf(kind));
    // Its points fly to the score bar.
    play.host.Wait(3);
    RoomPlay::TakePlant();
    play.host.Wait(1);
    return ShownBadgeOf(plant);
}

/// How many pixels of a picture, within an area of the screen, a test holds for.
int Pixels(const engine::Image& picture, const engine::Area& area, const std::function<bool(int x, int row)>& which)
{
    int count = 0;
    for (int row = std::max(0, picture.height - int(area.max.y));
         row < std::min(picture.height, picture.height - int(area.min.y)); ++row)
        for (int x = std::max(0, int(area.min.x)); x < std::min(picture.width, int(area.max.x)); ++x)
            count += which(x, row);
    return count;
}

/// Whether a pixel is of a badge's figures, brown on the cream tag.
bool IsInk(const engine::Image& picture, int x, int row)
{
    constexpr int kDarkerThan = 500;
    const std::size_t at = (std::size_t(row) * std::size_t(picture.width) + std::size_t(x)) * 4;
    return int(picture.pixels[at]) + int(picture.pixels[at + 1]) + int(picture.pixels[at + 2]) < kDarkerThan;
}

/// A badge's score reads as it does without what might cover it: of its figures, as drawn uncovered, only so much may
/// look otherwise. Over the room round the figures in the score's line, a neighbour's edge or shadow hides nothing.
void ExpectScoreInView(const SinglePlantInfoUI& badge, const engine::Image& seen, const engine::Image& uncovered,
                       const char* what, float mayHide = 0.03F)
{
    const engine::Area score = badge.scoreText->entity().Get<engine::Rect>().ScreenArea();
    const auto inked = [&](int x, int row) { return IsInk(uncovered, x, row); };
    const int figures = Pixels(seen, score, inked);
    const int hidden = Changed(seen, uncovered, score, inked);
    ASSERT_GT(figures, 0) << "the figures of " << what;
    EXPECT_LE(float(hidden), mayHide * float(figures))
        << hidden << " of the " << figures << " pixels of figures of " << what;
}

/// The same of the wishes a badge shows, if any.
void ExpectWishesInView(const SinglePlantInfoUI& badge, const engine::Image& seen, const engine::Image& uncovered,
                        const char* what)
{
    if (!badge.wishes->IsActive())
        return;
    const engine::Area wishes = badge.wishes->Get<engine::Rect>().ScreenArea();
    const int hidden = Changed(seen, uncovered, wishes);
    EXPECT_LE(float(hidden), 0.03F * wishes.Size().x * wishes.Size().y) << hidden << " pixels of " << what;
}

/// A badge is whole, all three wishes with its score, at its one place: over the middle of its plant, above it.
void ExpectWholeAtItsPlace(const SinglePlantInfoUI& badge, const std::string& plant)
{
    const auto shown = [](const SinglePlantInfoUI::Slot& slot) {
        return slot.background->entity().Parent()->IsActive();
    };
    EXPECT_TRUE(badge.wishes->IsActive() && shown(badge.sunlight) && shown(badge.humidity) && shown(badge.star))
        << plant << "'s badge shows its score without all its wishes";
    const engine::Area tag = badge.icons->Child(0).Get<engine::Rect>().ScreenArea();
    const Vec3 anchor = engine::Camera::Main->WorldToScreen(badge.Anchor());
    EXPECT_NEAR(tag.Center().x, anchor.x, 1) << plant << "'s badge is pushed aside";
    EXPECT_NEAR(tag.min.y, anchor.y, 1) << plant << "'s badge is pushed up or down";
}

/// What the tags of badges cover on the screen, as drawn.
std::vector<engine::Area> Tags(const std::vector<const SinglePlantInfoUI*>& badges)
{
    std::vector<engine::Area> tags;
    for (const SinglePlantInfoUI* badge : badges)
        tags.push_back(badge->icons->Child(0).Get<engine::Rect>().ScreenArea());
    return tags;
}

/// Whether a pixel, counted from the top left as pictures are, lies in a badge's body: within its tag, in from its
/// rounded ends and its soft edge, where the tag is drawn in full rather than the room or a badge behind showing round
/// it.
bool InTheBody(const SinglePlantInfoUI& badge, int x, int row, int height)
{
    constexpr float kEdge = 2;
    engine::Rect& tag = badge.icons->Child(0).Get<engine::Rect>();
    const engine::Area box = tag.ScreenArea();
    const float pixelsPerUnit = box.Size().y / tag.Size().y;
    const float radius = std::min(badge.icons->Child(0).Get<engine::Panel>().style.radius * pixelsPerUnit,
                                  std::min(box.Size().x, box.Size().y) / 2);
    const Vec2 at(float(x) + 0.5F, float(height - row) - 0.5F);
    const Vec2 core = glm::clamp(at, box.min + radius, box.max - radius);
    return glm::distance(at, core) <= radius - kEdge;
}

/// Where a badge drawn in full meets another, its body is what the player sees there, as if the other were not there.
void ExpectDrawnOver(const SinglePlantInfoUI& over, SinglePlantInfoUI& under, support::GameHost& host,
                     const engine::Image& seen, const std::string& what)
{
    const engine::Area both = over.icons->Child(0).Get<engine::Rect>().ScreenArea().Within(
        under.icons->Child(0).Get<engine::Rect>().ScreenArea());
    if (both.IsEmpty())
        return;
    under.icons->SetActive(false);
    const engine::Image without = host.Screenshot();
    under.icons->SetActive(true);
    const auto inTheBody = [&](int x, int row) { return InTheBody(over, x, row, seen.height); };
    const int body = Pixels(seen, both, inTheBody);
    const int changed = Changed(seen, without, both, inTheBody);
    EXPECT_LE(float(changed), 0.03F * float(body))
        << changed << " of " << body << " pixels where " << what << " shows through";
}

struct CarriedBadge : testing::TestWithParam<Meeting> {};

INSTANTIATE_TEST_SUITE_P(RealRooms, CarriedBadge, testing::ValuesIn(kMeetings),
                         [](const testing::TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

// What a person sees with the carried plant's badge, against the same picture without it. The badge tells what the
// plant would get there, so it shows all its wishes, over the neighbour's, and both stay where they stand.
TEST_P(CarriedBadge, ShowsAllItsWishesOverTheNeighboursAndBothStayAtTheirPlaces)
{
    const Meeting& meeting = GetParam();
    DrawnRoom play(meeting.scene, meeting.upstairs, meeting.fieldOfView);
    Plant& still = play.PlacePlant(Top(meeting.spot), Assets::PlantOf(meeting.still));
    // Its points fly to the score bar.
    play.host.Wait(3);
    Plant& carried = RoomPlay::TakePlant(Assets::PlantOf(meeting.carried));
    const float apart = PotRadius(still) + PotRadius(carried) + meeting.gap;
    const Vec3 next = still.entity().Position() + AcrossTheFloor(meeting.side) * apart;
    ASSERT_TRUE(play.player.CarryTo(Top(meeting.held.value_or(Vec2(next.x, next.z)))));
    play.host.Wait(0.5F);
    SinglePlantInfoUI& theirs = ShownBadgeOf(still);
    SinglePlantInfoUI& mine = ShownBadgeOf(carried);
    const std::vector<engine::Area> settled = Tags({&theirs, &mine});
    ExpectWholeAtItsPlace(mine, "the carried plant");
    ExpectWholeAtItsPlace(theirs, "the neighbour");
    EXPECT_GT(mine.icons->Get<engine::Canvas>().order, theirs.icons->Get<engine::Canvas>().order);

    // The player sees the plant in the hand whole, round the neighbour's badge or through it, and its own badge is
    // not on it either.
    const UnderBadge inHand(play.host, carried, theirs);
    ASSERT_GT(inHand.shown, 200) << "the carried plant is in view";
    EXPECT_LE(inHand.hidden, inHand.shown / 100)
        << inHand.hidden << " of the carried plant's " << inHand.shown << " pixels are under the neighbour's badge";
    const UnderBadge underOwn(play.host, carried, mine);
    EXPECT_LE(underOwn.hidden, underOwn.shown / 10)
        << underOwn.hidden << " of the carried plant's " << underOwn.shown << " pixels are under its own badge";
    ExpectDrawnOver(mine, theirs, play.host, inHand.seen, "the neighbour's badge");

    play.host.Wait(0.5F);
    EXPECT_EQ(Tags({&theirs, &mine}), settled) << "nothing moved, and neither did a badge";
}

/// Two plants set down one before the other, as the player sees their badges while a third is carried elsewhere.
struct Row {
    const char* name;
    const char* scene;
    PlantName farther;
    PlantName nearer;
    /// Where the farther stands, across the floor.
    Vec2 spot;
    /// Where the third is carried, out of their way.
    Vec2 away;
    /// From the farther pot's edge to the nearer's middle.
    float apart = 0.8F;
    /// Which way the nearer stands from the farther on the screen.
    Vec2 side{0, -1};
    /// Shown by the player with nothing carried, rather than while the third is carried.
    bool toggled = false;
    float fieldOfView = 20;
};

const Row kRows[] = {
    {"AColeusBeforeAViolet", "Level_3_New", PlantName::African_Violet, PlantName::Coleus, {1.5F, 3}, {-4, 4.5F}},
    {"AnAglaonemaBeforeAFern", "Level_3_New", PlantName::Fern, PlantName::Aglaonema, {-3, 2.5F}, {1.5F, 3}, 1.1F},
    // Shown with the info button, as the player checks the room: last round's badges must not linger.
    {.name = "ALuckyBambooBesideAnAglaonemaByTheDoorMatShownWithNothingCarried",
     .scene = "Level_3_New",
     .farther = PlantName::Aglaonema,
     .nearer = PlantName::Bamboo,
     .spot = {-13, 11},
     .away = {14, 8},
     .apart = 0.6F,
     .side = {-1, -0.2F},
     .toggled = true,
     .fieldOfView = 30},
    {.name = "AVioletBeforeAFernInTheBathroomShownWithNothingCarried",
     .scene = "Level_3_New",
     .farther = PlantName::Fern,
     .nearer = PlantName::African_Violet,
     .spot = {14, 8},
     .away = {-13, 10},
     .toggled = true,
     .fieldOfView = 30},
    // Just behind it, where the nearer one's badge stands over the farther's.
    {.name = "AnAglaonemaJustBeforeAColeusByTheDoorMat",
     .scene = "Level_3_New",
     .farther = PlantName::Coleus,
     .nearer = PlantName::Aglaonema,
     .spot = {-12.3F, 10.6F},
     .away = {14, 8},
     .side = {0.05F, -1},
     .toggled = true},
};

struct StillBadges : testing::TestWithParam<Row> {};

INSTANTIATE_TEST_SUITE_P(RealRooms, StillBadges, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_P(StillBadges, BothStandWholeAtTheirPlacesAndTheNearerIsDrawnOverTheFarther)
{
    const Row& row = GetParam();
    DrawnRoom play(row.scene, false, row.fieldOfView);
    Plant& farther = play.PlacePlant(Top(row.spot), Assets::PlantOf(row.farther));
    const Vec3 next =
        Vec3(row.spot.x, 0, row.spot.y) + glm::normalize(AcrossTheFloor(row.side)) * (PotRadius(farther) + row.apart);
    Plant& nearer = play.PlacePlant(Top({next.x, next.z}), Assets::PlantOf(row.nearer));
    play.host.Wait(3);
    // A third plant carried and set down leaves the badges where they stood.
    RoomPlay::TakePlant();
    ASSERT_TRUE(play.player.CarryTo(Top(row.away)));
    play.host.Wait(1);
    if (row.toggled) {
        ASSERT_TRUE(play.player.SetDown());
        play.host.Wait(3);
        play.host.input.Press(engine::Key::I);
        play.host.Wait(1);
    }
    SinglePlantInfoUI& back = ShownBadgeOf(farther);
    const SinglePlantInfoUI& front = ShownBadgeOf(nearer);
    ExpectWholeAtItsPlace(back, "the farther plant");
    ExpectWholeAtItsPlace(front, "the nearer plant");
    ExpectDrawnOver(front, back, play.host, play.host.Screenshot(), "the farther plant's badge");
}

/// Plants standing close together, as the player sees their badges with the info button, or while a lamp is carried.
struct Crowd {
    const char* name;
    const char* scene;
    /// Each plant and where it stands, across the floor: it goes on the top of whatever is there.
    std::vector<std::pair<PlantName, Vec2>> plants;
    /// The lamp picked up where it stands, rather than the badges shown with nothing carried.
    const char* lamp = nullptr;
    /// Wider when the player has zoomed out, and the badges crowd closer.
    float fieldOfView = 20;
    /// Plants that the room's save holds, in the skins and pots that it gives them, beside those carried in.
    std::vector<InfoForPlantConstructor> saved{};
    /// Some of their badges meet, rather than only a badge and the leaves of another plant.
    bool badgesMeet = true;
};

/// Level 1's crowd by the blind sill.
const std::vector<std::pair<PlantName, Vec2>> kByTheBlindSill{{PlantName::Basil, {13.3F, -6}},
                                                              {PlantName::Pilea, {13.3F, -4.2F}},
                                                              {PlantName::Vegetables, {11.8F, -5}},
                                                              {PlantName::Coleus, {11.9F, -3.5F}}};

/// Level 3's small plants behind a Yucca on the balcony.
const std::vector<std::pair<PlantName, Vec2>> kBehindTheYucca{{PlantName::Yucca, {0, -9.5F}},
                                                              {PlantName::Pilea, {1.6F, -7.8F}},
                                                              {PlantName::African_Violet, {2.4F, -8.8F}},
                                                              {PlantName::Coleus, {4.2F, -8.4F}}};

/// Level 3's seven round the door mat, as a player left them.
const std::vector<InfoForPlantConstructor> kRoundTheDoorMat{
    Saved(PlantName::Bamboo, {-10.5F, 0, 10}, 0, 4),  Saved(PlantName::Aglaonema, {-12.3F, 0, 9.4F}, 2, 0),
    Saved(PlantName::Fern, {-11.1F, 0, 8.2F}, 0, 5),  Saved(PlantName::African_Violet, {-9.9F, 0, 8.2F}, 0, 7),
    Saved(PlantName::Coleus, {-8.1F, 0, 8.2F}, 0, 7), Saved(PlantName::Aglaonema, {-9.3F, 0, 9.4F}, 3, 1),
    Saved(PlantName::Bamboo, {-12.3F, 0, 8.2F}, 1, 4)};

const Crowd kCrowds[] = {
    {"FourPlantsByTheBlindSill", "Level_1_New", kByTheBlindSill},
    {"SmallPlantsBehindTheYuccaOnTheBalcony", "Level_3_New", kBehindTheYucca},
    // Side by side on the roof, the nearer's badge over the farther's leaves.
    {.name = "ARoseBeforeAYuccaOnTheRoof",
     .scene = "Level_6_New",
     .plants = {},
     .fieldOfView = 32,
     .saved = {Saved(PlantName::Yucca, {13, 7.56F, 9.5F}, 0, 0), Saved(PlantName::Rose, {11.8F, 7.56F, 8.6F}, 0, 0)},
     .badgesMeet = false},
    {.name = "APhilodendronBeforeABegoniaByTheFlowerStand",
     .scene = "Level_6_New",
     .plants = {{PlantName::Begonia, {0, -7.2F}}, {PlantName::Philodendron, {1.2F, -8}}},
     .badgesMeet = false},
    {"SmallPlantsBehindTheYuccaWhileTheFloorLampIsCarried", "Level_3_New", kBehindTheYucca, "floor_lamp_arc"},
    // Side by side on the first room's sill, both in full sun and friends.
    {"ABasilBesideVegetablesOnTheSill",
     "Level_0_New",
     {{PlantName::Vegetables, {-1.5F, 8.2F}}, {PlantName::Basil, {-0.3F, 8.2F}}}},
    // Three in a row on the balcony, and three before the coffee table, pot to pot.
    {"AColeusVegetablesAndBasilOnTheBalcony",
     "Level_3_New",
     {{PlantName::Coleus, {1.2F, -8.4F}}, {PlantName::Vegetables, {2.5F, -8.4F}}, {PlantName::Basil, {3.8F, -8.4F}}}},
    {
        .name = "AColeusBetweenTwoVioletsBeforeTheCoffeeTable",
        .scene = "Level_3_New",
        .plants = {{PlantName::African_Violet, {0.3F, 3}},
                   {PlantName::Coleus, {1.5F, 3}},
                   {PlantName::African_Violet, {2.7F, 3}}},
    },
    // Seven plants round the door mat, as a player left level 3: rows of badges one over the other.
    {.name = "SevenPlantsRoundTheDoorMat",
     .scene = "Level_3_New",
     .plants = {},
     .fieldOfView = 28,
     .saved = kRoundTheDoorMat},
};

struct CrowdedBadges : testing::TestWithParam<Crowd> {};

PlayerProgress SavedWith(const Crowd& crowd)
{
    PlayerProgress progress = support::QuietProgress();
    progress.infoForPlants = crowd.saved;
    return progress;
}

std::vector<SinglePlantInfoUI*> BadgesInTheRoom()
{
    std::vector<SinglePlantInfoUI*> badges;
    for (const Ref<Plant>& plant : RoomPlay::Plants())
        badges.push_back(plant->entity().FindInChildren<SinglePlantInfoUI>());
    return badges;
}

INSTANTIATE_TEST_SUITE_P(RealRooms, CrowdedBadges, testing::ValuesIn(kCrowds),
                         [](const testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

// However close they stand, every badge is whole, its score with all three wishes, at its one place above its own
// pot, still while nothing moves, and where two meet the nearer is drawn over the farther.
TEST_P(CrowdedBadges, EveryBadgeStandsWholeAtItsPlaceStillAndTheNearerIsDrawnOverTheFarther)
{
    const Crowd& crowd = GetParam();
    DrawnRoom play(crowd.scene, false, crowd.fieldOfView, SavedWith(crowd));
    std::vector<SinglePlantInfoUI*> badges = BadgesInTheRoom();
    for (const auto& [kind, spot] : crowd.plants) {
        Plant& plant = RoomPlay::TakePlant(Assets::PlantOf(kind));
        ASSERT_TRUE(play.player.CarryTo(Top(spot)) && play.player.SetDown())
            << ToString(kind) << " is set down at " << spot.x << ", " << spot.y;
        badges.push_back(plant.entity().FindInChildren<SinglePlantInfoUI>());
    }
    play.host.Wait(3);
    if (crowd.lamp)
        ASSERT_TRUE(play.player.PickUp(LampNamed(play, crowd.lamp)));
    else {
        // Off the plants, which it would otherwise point at.
        play.host.input.MoveMouse({2, 2});
        play.host.input.Press(engine::Key::I);
    }
    play.host.Wait(1);
    const std::vector<const SinglePlantInfoUI*> all(badges.begin(), badges.end());
    const std::vector<engine::Area> settled = Tags(all);
    const engine::Image seen = play.host.Screenshot();
    const auto depth = [](const SinglePlantInfoUI* badge) {
        return engine::Camera::Main->WorldToScreen(badge->plant->entity().Position()).z;
    };
    int met = 0;
    for (SinglePlantInfoUI* badge : badges) {
        const std::string plant(ToString(badge->plant->objectSO->objectName));
        ASSERT_TRUE(badge->IsShowing()) << plant;
        ExpectWholeAtItsPlace(*badge, plant);
        // Over the room and the plants, as a nearer one is over it: only a carried lamp shows through.
        if (!crowd.lamp) {
            EXPECT_FLOAT_EQ(badge->Alpha(), 1) << plant << "'s badge is drawn in full";
        }
        for (const SinglePlantInfoUI* other : badges)
            if (depth(other) < depth(badge) && other->Alpha() == 1 && other->icons->Get<engine::Opacity>().alpha == 1) {
                met += !Tags({other, badge})[0].Within(Tags({other, badge})[1]).IsEmpty();
                ExpectDrawnOver(*other, *badge, play.host, seen, plant + "'s badge");
            }
    }
    EXPECT_TRUE(!crowd.badgesMeet || met > 0) << "badges that meet";
    play.host.Wait(0.5F);
    EXPECT_EQ(Tags(all), settled) << "nothing moved, and neither did a badge";
}

// In a crowd so tight that badges lie under others, pointing at a plant, where it shows past the plants and badges
// before it, shows its badge whole over all the others.
TEST(CrowdedBadges, ThePlantPointedAtShowsItsWholeBadgeOverTheOthers)
{
    const Crowd& crowd = kCrowds[std::size(kCrowds) - 1];
    DrawnRoom play(crowd.scene, false, crowd.fieldOfView, SavedWith(crowd));
    const std::vector<SinglePlantInfoUI*> badges = BadgesInTheRoom();
    play.host.input.MoveMouse({2, 2});
    play.host.input.Press(engine::Key::I);
    play.host.Wait(1);
    const engine::View view = engine::Camera::Main->GetView();
    const auto depth = [&](const SinglePlantInfoUI* badge) {
        return view.ToScreen(badge->plant->entity().Position()).z;
    };
    int pointedAt = 0;
    for (SinglePlantInfoUI* badge : badges) {
        const std::string plant(ToString(badge->plant->objectSO->objectName));
        // A point of its plant that no nearer plant or badge covers, as they are with none pointed at.
        play.host.input.MoveMouse({2, 2});
        play.host.Wait(0.5F);
        const engine::Area body = BodyOnScreen(*badge->plant, view);
        const auto covered = [&](Vec2 at) {
            return std::ranges::any_of(badges, [&](const SinglePlantInfoUI* other) {
                return depth(other) < depth(badge) && (BodyOnScreen(*other->plant, view).Grown(4).Contains(at) ||
                                                       other->OnScreen(view).Grown(4).Contains(at));
            });
        };
        std::optional<Vec2> point;
        for (float y = body.max.y - 2; y >= body.min.y && !point; y -= 4)
            for (float x = body.min.x + 2; x <= body.max.x && !point; x += 4)
                if (!covered({x, y}))
                    point = Vec2(x, y);
        if (!point)
            continue;
        ++pointedAt;
        play.host.input.MoveMouse(*point);
        play.host.Wait(0.5F);
        EXPECT_FLOAT_EQ(badge->Alpha(), 1) << plant;
        const engine::Image seen = play.host.Screenshot();
        for (SinglePlantInfoUI* other : badges)
            if (other != badge)
                other->icons->SetActive(false);
        const engine::Image alone = play.host.Screenshot();
        for (SinglePlantInfoUI* other : badges)
            if (other != badge)
                other->icons->SetActive(true);
        ExpectScoreInView(*badge, seen, alone, (plant + "'s score are under another badge").c_str());
        ExpectWishesInView(*badge, seen, alone, (plant + "'s wishes are under another badge").c_str());
    }
    EXPECT_GE(pointedAt, 5) << "plants that show past those before them";
}

// A desk lamp carried behind a plant, where the plant's badge would lie across it, is seen whole.
TEST(BadgeBeforeTheHand, KeepsOffACarriedLamp)
{
    DrawnRoom play("Level_3_New", false, 20);
    Plant& fern = play.PlacePlant(Top({1.5F, 3}), Assets::PlantOf(PlantName::Fern));
    play.host.Wait(3);
    Entity& lamp = LampNamed(play, "desk_lamp");
    ASSERT_TRUE(play.player.PickUp(lamp));
    const Vec3 behind = fern.entity().Position() + AcrossTheFloor({0, 1}) * 2.6F;
    ASSERT_TRUE(play.player.CarryTo(Top({behind.x, behind.z})));
    play.host.Wait(1);
    const UnderBadge inHand(play.host, lamp, ShownBadgeOf(fern));
    ASSERT_GT(inHand.shown, 200) << "the lamp is in view";
    EXPECT_LE(inHand.hidden, inHand.shown / 10)
        << inHand.hidden << " of the lamp's " << inHand.shown << " pixels are under the Fern's badge";
}

// A badge's tail hangs from the middle of its tag's foot down to where the badge stands over its plant, at every size
// of the window.
TEST(BadgeTail, HangsFromItsTagToItsPlantAtEverySize)
{
    DrawnRoom play("Level_3_New", false, 20);
    SinglePlantInfoUI& badge = BadgeWhileCarrying(play, {1.5F, 3}, PlantName::Fern);
    for (const engine::Int2& window : {engine::Int2(1366, 768), engine::Int2(1920, 1080), engine::Int2(2560, 1440),
                                       engine::Int2(1024, 768), engine::Int2(800, 1280)}) {
        engine::Screen::Get().Resize(window);
        play.host.Wait(0.1F);
        const std::string at = "at " + std::to_string(window.x) + " by " + std::to_string(window.y);
        const engine::Area tag = badge.icons->Child(0).Get<engine::Rect>().ScreenArea();
        auto& tail = badge.notch->entity().Get<engine::Rect>();
        const engine::Placement drawn = tail.ToScreen();
        const Vec2 root = drawn.Apply({tail.Size().x / 2, tail.Size().y});
        const Vec2 tip = drawn.Apply({tail.Size().x / 2, 0});
        EXPECT_NEAR(root.x, tag.Center().x, 0.5F) << at << ": the tag spans " << tag.min.x << " to " << tag.max.x;
        EXPECT_GT(root.y, tag.min.y) << at << ": the tail meets the tag's foot";
        EXPECT_LT(tip.y, tag.min.y) << at << ": the tail hangs below the tag";
        const engine::View view = engine::Camera::Main->GetView();
        EXPECT_NEAR(tip.x, view.ToScreen(badge.Anchor()).x, 1) << at << ": the tail points to its plant";
    }
}

// A plant high in the view, on the sideboard under the family photos, keeps its badge whole in the window, its tail
// still on the plant.
TEST(BadgeAtTheEdge, StaysWholeInTheWindowWithItsTailOnItsPlant)
{
    DrawnRoom play("Level_5_New", false, 20);
    const SinglePlantInfoUI& badge = BadgeWhileCarrying(play, {12.2F, 12.4F}, PlantName::Pachira);
    const Plant& high = *badge.plant;
    const engine::View view = engine::Camera::Main->GetView();
    const engine::Area tag = badge.icons->Child(0).Get<engine::Rect>().ScreenArea();
    const engine::Area window{{0, 0}, Vec2(view.size)};
    EXPECT_EQ(tag.Within(window), tag) << "the badge reaches to " << tag.max.y << " in a window " << view.size.y
                                       << " high";
    const engine::Area tail = badge.notch->entity().Get<engine::Rect>().ScreenArea();
    const engine::Area plant = BodyOnScreen(high, view);
    EXPECT_TRUE(plant.Contains({tail.Center().x, tail.min.y})) << "its tail ends over the plant";
}

} // namespace

} // namespace game
