/*
 * Plays a furnished room through the player's hand and checks what its plants do: score, light and
 * humidity, pots, badges, the needs card, saving and floors. The PlantPlay tests share one `kind`,
 * and placed plants read it live, so a test that edits `kind` halfway changes plants already
 * standing. A usual test places or carries things, lets the host run some time with Step or Wait
 * so that zones, fades and motion catch up, and then compares. Totals follow from simple sums: 10
 * for the plant, 5 for each need met, plus rarity and neighbours. The other suites build their own
 * host or house.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/scene/Opacity.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/PlantNeeds.h"
#include "game/room/plants/PotPicker.h"
#include "game/room/plants/SinglePlantInfoUI.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/room/zones/EnvironmentSunlight.h"
#include "game/scenes/things/Fixtures.h"

#include <set>

namespace game {

namespace {

using engine::PointerDevice;
using support::kLowerFloor;
using support::kUpperFloor;

/// A small plant worth 10 that wants soft light and dry air, with a skin of each rarity.
ObjectSO TestKind()
{
    ObjectSO kind = Assets::PlantOf(PlantName::Pilea);
    kind.score = 10;
    kind.sunlight = Sunlight::Middle;
    kind.humidity = Humidity::Low;
    // No friends and no enemies, so neighbours add nothing unless a test sets these fields itself.
    // That keeps the totals of crowded rooms to base, rarity and needs.
    kind.friendPlant = kind.enemyPlant = {};
    kind.friendSize = kind.enemySize = PlantSize::None;
    kind.addPoints = 3;
    kind.deductPoints = 2;
    kind.variantsList.assign(3, kind.variantsList.front());
    // The index doubles as the rarity, so a test that asks for skin 2 gets the third rare level.
    // The suffix keeps the three GUIDs apart, as they start as copies of one skin.
    for (int skin = 0; skin < 3; ++skin) {
        kind.variantsList[skin].GUID += std::to_string(skin);
        kind.variantsList[skin].rareLevel = static_cast<PlantRareLevel>(skin);
    }
    return kind;
}

// A base of its own rather than a member of PlantPlay, so that its place among the bases sets its
// lifetime.
struct KindHolder {
    ObjectSO kind = TestKind();
};

// The order of the bases matters. They are built left to right and destroyed right to left, so
// `kind` exists before the room and outlives it, as it must while plants read it.
struct PlantPlay : testing::Test, KindHolder, RoomPlay {};

// Skins 0, 1 and 2 are worth 0, 5 and 10 more here. Both needs met give 10 + 5 + 5 = 20 for skin 0
// and 30 for skin 2. Skin 1 stands in light that is too strong, so only humidity counts: 10 + 5 +
// 5 = 20, with one star. More light than asked for is as bad as less, and the total is 20 + 30 +
// 20 = 70.
TEST_F(PlantPlay, TheScoreCountsRarityAndExactlyMetNeeds)
{
    Switch("Lamp");
    EXPECT_EQ(PlacePlant({2, 0, 4}, kind, 0).GetScore(), 20);
    EXPECT_EQ(PlacePlant({-1, 0, 3}, kind, 2).GetScore(), 30);
    Plant& tooBright = PlacePlant({10, 0, 8}, kind, 1);
    EXPECT_EQ(tooBright.GetScore(), 20);
    EXPECT_EQ(tooBright.GetStars(), 1);
    EXPECT_EQ(TotalScoreCalculator::Instance->totalScore, 70);
}

TEST_F(PlantPlay, NeighboursCountOnceWithinTwoUnitsEvenWhileCarried)
{
    kind.friendPlant = {kind.objectName};
    Plant& first = PlacePlant({0, 0, 0}, kind);
    // Put at the exact origin, past the player's hand, so that the distances below are the
    // coordinates themselves.
    first.entity().SetPosition({0, 0, 0});
    EXPECT_EQ(first.BonusPoints(), 0) << "not its own friend";

    Plant& second = TakePlant(kind);
    ASSERT_TRUE(player.CarryTo({1.7F, 0, 0}));
    // The carried plant needs time to arrive. It is still in the hand when its bonus to the first
    // one is checked.
    host.Wait(0.5F);
    EXPECT_EQ(first.BonusPoints(), 3);
    ASSERT_TRUE(player.SetDown());
    EXPECT_EQ(second.GetStars(), 2);

    // The second plant is now friend by name and enemy by size at once, so both rules apply: 3 - 2
    // = 1. The first plant sees the change because it reads the same `kind`.
    kind.enemySize = second.plantSize;
    // Exactly 2 units still counts and 2.01 does not. Height counts too: (1, 2, 0) is about 2.24
    // away, though only 1 along the floor. Only the first row names its type, and the bare braces
    // after it take theirs from it.
    for (const auto& [place, points] : {std::pair(Vec3(2, 0, 0), 1), {{2.01F, 0, 0}, 0}, {{1, 2, 0}, 0}}) {
        second.entity().SetPosition(place);
        EXPECT_EQ(first.BonusPoints(), points);
    }
}

TEST_F(PlantPlay, DevicesGiveAndTakeTheirLevelsAtOnce)
{
    Plant& near = PlacePlant({2, 0, 4}, kind);
    Plant& far = PlacePlant({5.5F, 0, 6}, kind);
    // Each pass presses the lamp once more: first step, wider second step, off. Near and far then
    // give 20 + 15 = 35, 20 + 20 = 40 and 15 + 15 = 30. The rows depend on this order, since the
    // lamp keeps its state between passes.
    for (const auto& [nearLevel, farLevel, total] : {std::tuple(Sunlight::Middle, Sunlight::Low, 35),
                                                     {Sunlight::Middle, Sunlight::Middle, 40},
                                                     {Sunlight::Low, Sunlight::Low, 30}}) {
        Switch("Lamp");
        EXPECT_EQ(near.GetSunlight(), nearLevel);
        EXPECT_EQ(far.GetSunlight(), farLevel);
        EXPECT_EQ(TotalScoreCalculator::Instance->totalScore, total);
    }
    Switch("Humidifier");
    // The lamp is off again, so both plants stand at 15. Moist air costs the near one its humidity
    // points: 10 + 15 = 25.
    ASSERT_TRUE(player.Move(Named("Humidifier"), {2, 0, 1}));
    EXPECT_EQ(near.GetHumidity(), Humidity::Middle);
    EXPECT_EQ(TotalScoreCalculator::Instance->totalScore, 25);
}

TEST_F(PlantPlay, ALampThatPassesByLeavesTheSunAloneAndAnInnerZoneHolds)
{
    Plant& plant = PlacePlant({10, 0, 8}, kind);
    // The lamp has to be lit before it is moved, or its passing by would prove nothing about the
    // sunlight.
    Switch("Lamp");
    ASSERT_TRUE(player.Move(Named("Lamp"), {7, 0, 8}));
    ASSERT_TRUE(player.Move(Named("Lamp"), {0, 0, 0}));
    EXPECT_EQ(plant.GetSunlight(), Sunlight::High);
    {
        // The wiring must end with this block, before the host steps, so the zone is built
        // completely by the time the room runs on.
        const engine::Scene::Wiring wiring;
        // The box runs from 9 to 11 and from 7 to 9, so it holds the plant at (10, 8) inside the
        // sunny area. The inner zone's Middle must win over the High around it.
        AddSunlightZone(host.Root(), {{9, 0, 7}, {11, 2, 9}}, Sunlight::Middle, true);
    }
    host.Step();
    EXPECT_EQ(plant.GetSunlight(), Sunlight::Middle);
}

TEST_F(PlantPlay, ZonesShowUnderACarriedPlantAndEverywhereForADevice)
{
    const auto& decal = *Named("Zones").FindInChildren<engine::Decal>();
    TakePlant(kind);
    // In, out and in again, so the last row shows that the fade also comes back and isn't merely
    // left over from the start.
    for (const auto& [place, fade] : {std::pair(Vec3(10, 0, 8), 1), {{3, 0, 0}, 0}, {{10, 0, 8}, 1}}) {
        ASSERT_TRUE(player.CarryTo(place));
        host.Wait(0.5F);
        EXPECT_EQ(decal.fadeFactor, fade);
    }
    ASSERT_TRUE(player.SetDown());
    EXPECT_EQ(decal.fadeFactor, 0);
    // No place is given here: with a device in the hand the zones show wherever it is.
    ASSERT_TRUE(player.PickUp(Named("Bucket")));
    EXPECT_EQ(decal.fadeFactor, 1);
    EXPECT_FALSE(player.Switch()) << "a bucket has no switch";
}

TEST_F(PlantPlay, AnUnlitLampDrawsNoLightUntilItIsSwitchedOn)
{
    // Held by reference, so each check below reads the fade of that moment.
    const auto& light = *Named("Lamp").FindInChildren<EnvironmentSunlight>()->decalProjector;
    Plant& plant = TakePlant(kind);
    ASSERT_TRUE(player.CarryTo({2, 0, 4}));
    host.Wait(0.5F);
    EXPECT_EQ(plant.GetSunlight(), Sunlight::Low);
    EXPECT_EQ(light.fadeFactor, 0) << "in the reach of an unlit lamp";
    // The plant is left in the lamp's reach on purpose, to be picked up there again once the lamp
    // is lit.
    ASSERT_TRUE(player.SetDown());

    ASSERT_TRUE(player.PickUp(Named("Lamp")));
    EXPECT_EQ(light.fadeFactor, 0) << "carried unlit";
    ASSERT_TRUE(player.Switch());
    host.Step();
    EXPECT_EQ(light.fadeFactor, 1) << "lit in the hand";
    ASSERT_TRUE(player.SetDown());
    ASSERT_TRUE(player.PickUp(plant.entity()));
    host.Wait(0.5F);
    EXPECT_EQ(plant.GetSunlight(), Sunlight::Middle);
    EXPECT_EQ(light.fadeFactor, 1) << "in the reach of a lit lamp";
}

TEST_F(PlantPlay, ThePanelAndTheWidgetsFollowTheCarryAndReportChanges)
{
    std::vector<int> changes;
    // Collects the changes and not the scores, so the list tells apart a plant that settles from
    // one whose surroundings changed.
    PlantsOnSceneCollection::Instance->OnPlantScoreSettled.Subscribe(
        &Hand(), [&](Plant&, int change) { changes.push_back(change); });
    const PlantNeeds& needs = *PlantNeeds::Instance;
    const auto& widget = *TakePlant(kind).entity().FindInChildren<SinglePlantInfoUI>();
    ASSERT_TRUE(player.CarryTo({2, 0, 4}));
    EXPECT_TRUE(needs.panel->IsActive());
    // Dry air suits the plant and the unlit corner doesn't, so one line has the main colour and
    // the other the blocked one.
    EXPECT_EQ(needs.humidityInfo.text->color, needs.mainColor);
    EXPECT_EQ(needs.sunlightInfo.text->color, needs.blockedColor);
    ASSERT_TRUE(player.SetDown());

    ASSERT_TRUE(player.PickUp(Named("Lamp")) && player.Switch());
    EXPECT_FALSE(needs.panel->IsActive());
    // The widget already counts the light of the lamp in the hand: 15 + 5 = 20.
    EXPECT_EQ(widget.scoreText->text, "20");
    ASSERT_TRUE(player.SetDown());
    // Two presses take the lamp through its second step to off. The second step leaves this
    // plant's light as it was, so only the loss is reported.
    Switch("Lamp", 2);
    // 15 when the plant is set down without its light, 5 when the lit lamp is set down, -5 when it
    // goes out.
    EXPECT_EQ(changes, (std::vector{15, 5, -5}));

    for (const bool shown : {true, false}) {
        ASSERT_TRUE(player.Click(Named("PlantInfoButton")));
        EXPECT_EQ(widget.IsShowing(), shown);
    }
}

// Badges may overlap, but none may dodge another: each keeps to the anchor of its own plant. The
// first three plants form the crowd and the fourth stands apart.
TEST_F(PlantPlay, ABadgeStandsStillAboveItsOwnPotHoweverCrowdedAndAsTheCameraTurns)
{
    std::vector<SinglePlantInfoUI*> badges;
    for (const Vec3& place : {Vec3(2, 0, 3), {3.2F, 0, 3.4F}, {2.4F, 0, 4.6F}, {9, 0, 3}})
        badges.push_back(PlacePlant(place, kind).entity().FindInChildren<SinglePlantInfoUI>());
    // The lamp stays in the hand to the end, because the badges are up only while something is
    // carried.
    ASSERT_TRUE(player.PickUp(Named("Lamp")));
    const auto areas = [&] {
        std::vector<engine::Area> shown;
        for (const SinglePlantInfoUI* badge : badges)
            shown.push_back(badge->icons->Child(0).Get<engine::Rect>().ScreenArea());
        return shown;
    };
    // Whole, over the middle of its plant, however close the others stand.
    const auto expectAboveTheirPots = [&] {
        const std::vector<engine::Area> shown = areas();
        for (std::size_t i = 0; i < badges.size(); ++i) {
            // Pot and anchor are projected anew on each call, so the same checks hold after the
            // camera has turned.
            const Vec3 pot = engine::Camera::Main->WorldToScreen(badges[i]->plant->entity().Position());
            const Vec3 anchor = engine::Camera::Main->WorldToScreen(badges[i]->Anchor());
            EXPECT_TRUE(badges[i]->wishes->IsActive()) << i;
            EXPECT_NEAR(shown[i].Center().x, anchor.x, 1) << i;
            EXPECT_NEAR(shown[i].min.y, anchor.y, 1) << i;
            EXPECT_GT(shown[i].min.y, pot.y) << i;
            // Its tail hangs from the tag and points to the middle of its own plant, whichever way the tag reaches.
            auto& hung = badges[i]->notch->entity().Get<engine::Rect>();
            const engine::Area tail = hung.ScreenArea();
            EXPECT_TRUE(badges[i]->notch->entity().IsActive()) << i;
            // Half its width at local height 0, taken through the tail's own transform. The middle
            // of its screen box could lie elsewhere when the tail leans.
            EXPECT_NEAR(hung.ToScreen().Apply({hung.Size().x / 2, 0}).x, anchor.x, 1) << i;
            EXPECT_LT(tail.min.y, shown[i].min.y) << i;
            // With the line before, this makes the tail cross the tag's lower edge: it reaches
            // below the tag and still joins it.
            EXPECT_GT(tail.max.y, shown[i].min.y) << i;
        }
    };

    host.Wait(1);
    const std::vector<engine::Area> settled = areas();
    const engine::View view = engine::Camera::Main->GetView();
    // A guard on the setup: if these two badges didn't meet, the checks for a crowd would pass
    // without one.
    ASSERT_FALSE(badges[0]->OnScreen(view).Within(badges[1]->OnScreen(view)).IsEmpty()) << "the crowd's badges meet";
    expectAboveTheirPots();
    host.Wait(1);
    EXPECT_EQ(areas(), settled) << "nothing moved, and neither did a badge";

    Entity& rig = CameraMovement::Instance->entity();
    for (const float turn : {25.0F, -25.0F}) {
        // Each turn adds to the present heading, so the camera goes 25 degrees aside and then back
        // to where it began.
        rig.SetEuler({0, rig.Euler().y + turn, 0});
        host.Wait(1);
        expectAboveTheirPots();
    }
}

TEST_F(PlantPlay, ABadgeOverTheThingInTheHandPalesAndTheCarriedPlantsGoesOverAllTheOthers)
{
    std::vector<Plant*> plants;
    for (const Vec3& place : {Vec3(2, 0, 3), {3.2F, 0, 3.4F}, {2.4F, 0, 4.6F}, {9, 0, 3}})
        plants.push_back(&PlacePlant(place, kind));
    const auto badge = [](const Plant* plant) { return plant->entity().FindInChildren<SinglePlantInfoUI>(); };
    const auto alpha = [&](const Plant* plant) { return badge(plant)->Alpha(); };
    // The order decides which canvas is drawn over another, and a higher one lies on top.
    const auto order = [&](const Plant* plant) { return badge(plant)->icons->Get<engine::Canvas>().order; };
    const auto area = [&](const Plant* plant) {
        return badge(plant)->icons->Child(0).Get<engine::Rect>().ScreenArea();
    };
    const auto meet = [](const engine::Area& a, const engine::Area& b) { return !a.Within(b).IsEmpty(); };
    const auto depth = [](const Plant* plant) {
        return engine::Camera::Main->WorldToScreen(plant->entity().Position()).z;
    };
    // Each still one is whole and drawn in full, but for one over the thing in the hand, which pales; the nearer ones
    // go over the farther by their distance alone.
    const auto expectPaleOnlyOverTheHand = [&](const Plant* carried, const engine::Area& inHand) {
        int back = 0;
        for (const Plant* plant : plants) {
            if (plant == carried)
                continue;
            EXPECT_TRUE(badge(plant)->wishes->IsActive()) << "plant " << plant->entity().Position().x;
            EXPECT_EQ(order(plant), SinglePlantInfoUI::kCanvasOrder) << "plant " << plant->entity().Position().x;
            const bool behind = meet(inHand, area(plant));
            EXPECT_FLOAT_EQ(alpha(plant), behind ? 0.5F : 1) << "plant " << plant->entity().Position().x;
            back += behind;
        }
        // Without at least one badge behind the hand, the pale case would never have been tried.
        EXPECT_GT(back, 0) << "the thing in the hand lies under some badges";
    };

    Entity& lamp = Named("Lamp");
    ASSERT_TRUE(player.PickUp(lamp));
    host.Wait(1);
    expectPaleOnlyOverTheHand(nullptr, BodyOnScreen(lamp, engine::Camera::Main->GetView(), Vec3(0)));
    ASSERT_TRUE(player.SetDown());

    // The farthest of the crowd, in the hand, shows all it would get there, over the others and under the handles.
    Plant* farthest = *std::ranges::max_element(plants.begin(), plants.begin() + 3, {}, depth);
    // Being the farthest, it would lie under its neighbours by distance alone, so only a raised
    // order can bring its badge to the top.
    ASSERT_TRUE(player.PickUp(farthest->entity()));
    host.Wait(1);
    expectPaleOnlyOverTheHand(farthest, BodyOnScreen(*farthest, engine::Camera::Main->GetView()));
    EXPECT_TRUE(badge(farthest)->wishes->IsActive());
    EXPECT_FLOAT_EQ(alpha(farthest), 1);
    ASSERT_TRUE(std::ranges::any_of(plants, [&](const Plant* plant) {
        return plant != farthest && meet(area(plant), area(farthest));
    })) << "the carried plant's badge meets another";
    for (const Plant* plant : plants)
        if (plant != farthest) {
            EXPECT_GT(order(farthest), order(plant));
        }
    EXPECT_LT(order(farthest), Hand().control->entity().FindInParents<engine::Canvas>()->order) << "under the handles";
    ASSERT_TRUE(player.SetDown());
    // The fourth plant was never in the hand, so its order is the resting one to which the other
    // must return.
    EXPECT_EQ(order(farthest), order(plants[3]));
}

TEST_F(PlantPlay, WithTheBadgesAShadeLiesRoundEachPotOnWhatItStandsOn)
{
    // On the table and on the floor in front of it, whose pots can look alike from above; and one hung on the wall.
    const std::vector<Plant*> plants{&PlacePlant({-6, support::kTableTop, 5}, kind), &PlacePlant({-6, 0, 2}, kind),
                                     &PlacePlant({0, 8.6F, 10}, kind)};
    const auto shade = [](const Plant* plant) { return plant->entity().FindInChildren<SinglePlantInfoUI>()->foot; };
    ASSERT_TRUE(player.PickUp(Named("Lamp")));
    host.Step(2);
    for (const Plant* plant : {plants[0], plants[1]}) {
        ASSERT_TRUE(shade(plant)->entity().IsActive());
        // It reaches down to the top of what the pot stands on, and is wider than the pot.
        const Vec3 foot = plant->entity().Position();
        // Half the height comes straight off the centre in the world, which gives the bottom of
        // the box as long as the shade is neither scaled nor tilted.
        const float below = shade(plant)->entity().ToWorld(shade(plant)->center).y - shade(plant)->size.y / 2;
        EXPECT_LT(below, foot.y);
        EXPECT_GT(shade(plant)->size.x, plant->entity().Get<engine::Collider>().WorldBounds().Size().x);
    }
    EXPECT_FALSE(shade(plants[2])->entity().IsActive()) << "a hung pot stands on nothing";
    ASSERT_TRUE(player.SetDown());
    EXPECT_FALSE(shade(plants[0])->entity().IsActive()) << "it goes with the badges";
}

TEST_F(PlantPlay, TheNeedsCardFadesWhileTheCarriedPlantIsUnderIt)
{
    TakePlant(kind);
    ASSERT_TRUE(player.CarryTo({2, 0, 3}));
    engine::Rect& card = Named("PlantNeedsCard").Get<engine::Rect>();
    const auto alpha = [&] { return card.entity().Get<engine::Opacity>().alpha; };
    host.Wait(1);
    ASSERT_TRUE(card.entity().IsActive());
    EXPECT_GT(alpha(), 0.99F);

    // As if the plant stood at the left of the room, under the card.
    const Vec2 rest = card.ScreenPosition();
    // Moves the card by the gap between the two centres, since its position need not be its
    // centre. With the card's centre at 300, its position at 280 and the plant at 500, it goes to
    // 480 and its centre to 500.
    card.SetScreenPosition(rest + Hand().SeenArea().Center() - card.ScreenArea().Center());
    host.Wait(0.5F);
    // The bounds after half a second leave some room for a fade that hasn't quite reached its end.
    EXPECT_LT(alpha(), 0.2F);
    card.SetScreenPosition(rest);
    host.Wait(0.5F);
    EXPECT_GT(alpha(), 0.95F);
}

TEST_F(PlantPlay, APlantLeavesTheWallInItsFloorPotAndABigOneNeverHangs)
{
    Plant& plant = PlacePlant({0, 8.6F, 10}, kind);
    const Vec3 hung = plant.entity().Position();
    ASSERT_TRUE(player.PickUp(plant.entity()));
    // A hung plant refuses to turn, and the failed turn must not keep it from going back to its
    // place.
    EXPECT_FALSE(player.Turn(45));
    ASSERT_TRUE(player.SetDown());
    EXPECT_TRUE(IsAt(plant.entity(), hung));
    ASSERT_TRUE(player.Move(plant.entity(), {3, 0, 0}));
    EXPECT_FALSE(plant.IsWallPlant());

    // Both plants share this `kind`, so the checks on the first one come before its size is
    // changed.
    kind.variantsList[0].size = {4, 4};
    Plant& big = TakePlant(kind);
    EXPECT_NE(big.GetFloorPotIndex(), big.GetWallPotIndex());
    // The carry itself is refused at the wall, so the big plant never becomes a wall plant even
    // for a moment.
    EXPECT_FALSE(player.CarryTo({0, 6, 10}));
    EXPECT_FALSE(big.IsWallPlant());
}

TEST_F(PlantPlay, EachBandOfTheTotalAsksForItsOwnAchievement)
{
    // Searches the info lines logged so far, so an achievement has to be missing right up to its
    // own limit.
    const auto asked = [&](const char* id) {
        return std::ranges::any_of(host.log.infos,
                                   [&](const std::string& line) { return line.find(id) != std::string::npos; });
    };
    PlacePlant({3, 0, 0}, kind);
    // What the plant earns beyond its base, by needs met where it stands. Taking it off below lets
    // the total hit a limit exactly.
    const int extra = Plants()[0]->GetScore() - kind.score;
    for (const auto& [total, id] : {std::pair(500, "SCORE500_17"), {1000, "SCORE1000_18"}, {1500, "SCORE1500_19"}}) {
        // One point short, then the limit itself. If `extra` were 5, the base would be 494 for a
        // total of 499 and then 495 for 500.
        for (const int below : {1, 0}) {
            kind.score = total - below - extra;
            // No presses: the vase is handled only so that the total is worked out again with the
            // new base.
            Switch("Vase", 0);
            EXPECT_EQ(asked(id), below == 0) << total - below;
        }
    }
}

// The unknown GUID stands first, so skipping it must not stop the loading of the next entry. That
// one has a real GUID but indexes too high and too low, and each falls back to 0.
TEST(SavedPlants, UnknownOnesAreSkippedAndBadIndexesTakeTheFirst)
{
    const std::string guid = Assets::PlantOf(PlantName::Pilea).variantsList[0].GUID;
    PlayerProgress progress = support::QuietProgress();
    progress.infoForPlants = {
        {.itemGUID = "nobody"},
        {.hasVariant = true, .variantIndex = 99, .floorPotIndex = -1, .wallPotIndex = 99, .itemGUID = guid}};
    const RoomPlay play(PointerDevice::Mouse,
                        {.scene = "Level_1_New", .progress = progress, .room = support::BuildPlayRoom});
    ASSERT_EQ(play.Plants().size(), 1U);
    const Plant& plant = *play.Plants()[0];
    EXPECT_EQ(std::tuple(plant.GetVariantIndex(), plant.GetFloorPotIndex(), plant.GetWallPotIndex()),
              std::tuple(0, 0, 0));
}

TEST(PotPicker, RepeatsNoPotWithinThreeDrawsAndEndsOnShortLists)
{
    const support::TestHost host;
    for (const int count : {1, 2, 3, 5}) {
        PotPicker picker;
        std::vector<int> drawn;
        // The longest run that can be free of repeats: with 5 pots any 4 draws in a row differ,
        // with 2 pots only any 2. A single pot must simply come back each time instead of
        // searching forever.
        const int window = std::min(count, 4);
        for (int draw = 1; draw <= 40; ++draw) {
            drawn.push_back(picker.Next(count));
            // Until enough pots are drawn, `end() - window` would lie before the start of the
            // list.
            if (draw >= window) {
                // The round brackets matter: they make a set of the numbers in the range, where
                // braces would make a set of the two iterators.
                EXPECT_EQ(std::ssize(std::set(drawn.end() - window, drawn.end())), window);
            }
        }
    }
}

TEST(Floors, PlantsKeepTheirLevelsAndWallsWhicheverFloorIsShown)
{
    RoomPlay play(PointerDevice::Mouse, {.scene = "Level_2_New", .room = support::BuildPlayHouse});
    // Clicks the button and tells whether the wanted floor is shown afterwards. The click must
    // succeed even when the floor is expected to stay, and the wait lets the change finish.
    const auto go = [&](bool up) {
        // Looked up anew each time, because the house is built again when the host restarts.
        const SwitchFloorButton& floors = *SwitchFloorButton::Instance;
        EXPECT_TRUE(play.player.Click((up ? floors.upButton : floors.downButton)->entity()));
        play.host.Wait(1.5F);
        return floors.ShowsSecondFloor() == up;
    };
    play.host.Wait(1);
    ASSERT_TRUE(SwitchFloorButton::Instance->ShowsSecondFloor());
    EXPECT_FALSE(Named("Vase").Get<Carriable>().IsMovable());
    play.PlacePlant({-6, kUpperFloor, 0});
    play.PlacePlant({4, kUpperFloor, 0});
    play.TakePlant();
    EXPECT_FALSE(go(false)) << "not with something in the hand";
    ASSERT_TRUE(play.player.CarryTo({3, 6, 10}) && play.player.SetDown());
    ASSERT_TRUE(go(false));
    play.PlacePlant({10, kLowerFloor, 8});
    play.PlacePlant({5, kLowerFloor + 8, 10});
    // Taken once, with the lower floor shown, as the measure for the later checks on either floor
    // and after the restart.
    const int total = TotalScoreCalculator::Instance->totalScore;

    const auto check = [&] {
        std::vector<std::tuple<Sunlight, bool, bool>> found;
        for (const auto& plant : play.Plants())
            found.emplace_back(plant->GetSunlight(), plant->IsWallPlant(), plant->entity().IsActive());
        const bool up = SwitchFloorButton::Instance->ShowsSecondFloor();
        // Rows stand in the order of placing, which must survive the restart. The first three
        // belong to the upper floor and the last two to the lower, so exactly one group is active,
        // while light and wall state hold for the hidden group too.
        EXPECT_EQ(found, (decltype(found){{Sunlight::Middle, false, up},
                                          {Sunlight::Middle, false, up},
                                          {Sunlight::Low, true, up},
                                          {Sunlight::High, false, !up},
                                          {Sunlight::Low, true, !up}}));
        // Works the total out afresh, so that plants on the hidden floor have to be counted now
        // and not just remembered.
        TotalScoreCalculator::Instance->CalculateTotalScore();
        EXPECT_EQ(TotalScoreCalculator::Instance->totalScore, total);
    };
    check();
    play.host.KillAndRestart();
    // Checks the state as restored, then with the lower floor shown; the check after the loop
    // covers the upper one.
    for (const bool up : {false, true}) {
        check();
        ASSERT_TRUE(go(up));
    }
    check();
    // The plant carried to z = 10 hangs at 9.3, in front of the wall, and has to be there still
    // after the restart.
    EXPECT_TRUE(IsAt(play.Plants()[2]->entity(), {3, 6, 9.3F}));
}

} // namespace

} // namespace game
