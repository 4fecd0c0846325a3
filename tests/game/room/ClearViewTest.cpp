#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Opacity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "game/room/RoomFixture.h"
#include "game/room/plants/BadgeCrowd.h"
#include "game/room/plants/Plant.h"
#include "game/room/plants/SinglePlantInfoUI.h"

#include <functional>

namespace game {

namespace {

Entity& ShownTips()
{
    for (Entity* tips : Named("ControlTips").Children())
        if (tips->IsActive())
            return *tips;
    ADD_FAILURE() << "no tips shown";
    return Named("ControlTips");
}

struct Case {
    const char* what;
    std::function<void(RoomPlay&)> carry;
};

// The tips in the corner of the room fade while what is carried is under them, as if it stood at the left of the room,
// and come back as they were once it has moved on; the needs card does the same (see PlantTest).
TEST(CardsOverTheHand, FadeWhileTheCarriedThingIsUnderThemAndComeBackAfter)
{
    const auto plant = [](RoomPlay& play) {
        RoomPlay::TakePlant(Assets::PlantOf(PlantName::Aglaonema));
        ASSERT_TRUE(play.player.CarryTo(Ground({1.5F, 0, 3})));
    };
    const auto cup = [](RoomPlay& play) { ASSERT_TRUE(play.player.PickUp(Named("cup_red"))); };
    const Case cases[] = {
        {"a plant", plant},
        {"a cup", cup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New"});
        play.host.Wait(1);
        c.carry(play);
        play.host.Wait(1);
        engine::Rect& card = ShownTips().Get<engine::Rect>();
        const auto alpha = [&] { return card.entity().Get<engine::Opacity>().alpha; };
        ASSERT_TRUE(card.entity().IsActive());
        const float resting = alpha();
        EXPECT_GT(resting, 0.8F);

        const Vec2 rest = card.ScreenPosition();
        card.SetScreenPosition(rest + RoomPlay::Hand().SeenArea().Center() - card.ScreenArea().Center());
        play.host.Wait(0.5F);
        EXPECT_LT(alpha(), 0.2F);
        card.SetScreenPosition(rest);
        play.host.Wait(0.5F);
        EXPECT_NEAR(alpha(), resting, 0.02F);
    }
}

// With nothing in the hand, the pointer over the tips reaches for what stands under them in the room, as after a pan
// that brought the kitchen under the corner: they fade while it is there.
TEST(CardsOverTheHand, FadeWhileThePointerIsOverThemAndComeBackAfter)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New"});
    play.host.Wait(1);
    engine::Rect& card = ShownTips().Get<engine::Rect>();
    const auto alpha = [&] { return card.entity().Get<engine::Opacity>().alpha; };
    const float resting = alpha();
    EXPECT_GT(resting, 0.8F);
    play.player.pointer.MoveTo(card.ScreenCenter());
    play.host.Wait(0.5F);
    EXPECT_LT(alpha(), 0.2F);
    play.player.pointer.MoveTo(card.ScreenArea().max + Vec2(40));
    play.host.Wait(0.5F);
    EXPECT_NEAR(alpha(), resting, 0.02F);
}

// A card over the badge of a plant whose score the carried one changes fades, so that the player sees every change it
// makes; over a badge that stays as it was it does not.
TEST(CardsOverTheHand, FadeOverABadgeWhoseScoreTheCarriedPlantChanges)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New"});
    play.host.Wait(1);
    // It loves every small plant.
    Plant& lover = play.PlacePlant(Ground({1.5F, 0, 3}), Assets::PlantOf(PlantName::Aglaonema));
    Plant& alone = play.PlacePlant(Ground({-3, 0, 2.5F}), Assets::PlantOf(PlantName::Fern));
    play.host.Wait(3);
    RoomPlay::TakePlant(Assets::PlantOf(PlantName::Pilea));
    ASSERT_TRUE(play.player.CarryTo(Ground({1.5F, 0, 1.6F})));
    play.host.Wait(1);
    const auto* changed = lover.entity().FindInChildren<SinglePlantInfoUI>();
    const auto* unchanged = alone.entity().FindInChildren<SinglePlantInfoUI>();
    ASSERT_TRUE(changed->ShowsAChange());
    ASSERT_FALSE(unchanged->ShowsAChange());

    engine::Rect& card = ShownTips().Get<engine::Rect>();
    const auto alpha = [&] { return card.entity().Get<engine::Opacity>().alpha; };
    const float resting = alpha();
    const Vec2 rest = card.ScreenPosition();
    const auto over = [&](const SinglePlantInfoUI* badge) {
        const engine::Area score = badge->ScoreOnScreen();
        // Its corner on the score, clear of the carried plant.
        card.SetScreenPosition(rest + score.Center() - Vec2(card.ScreenArea().max.x, card.ScreenArea().min.y) +
                               Vec2(-2, 2));
        play.host.Wait(0.5F);
        return alpha();
    };
    EXPECT_LT(over(changed), 0.2F);
    EXPECT_NEAR(over(unchanged), resting, 0.02F);
    card.SetScreenPosition(rest);
}

// The to-do card stands over the room's top right corner: with the badges shown and nothing carried, it fades over
// any part of one, their stars too, and comes back once they hide; the pointer over it fades it as it does the tips.
TEST(CardsOverTheHand, TheToDoCardFadesOverEveryShownBadgeAndUnderThePointer)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New"});
    play.host.Wait(1);
    const Plant& plant = play.PlacePlant(Ground({1.5F, 0, 3}), Assets::PlantOf(PlantName::Aglaonema));
    play.host.Wait(3);
    engine::Rect& card = Named("ToDoList").Get<engine::Rect>();
    const auto alpha = [&] { return card.entity().Get<engine::Opacity>().alpha; };
    ASSERT_TRUE(card.entity().IsActive());
    const float resting = alpha();
    EXPECT_GT(resting, 0.8F);
    play.host.input.Press(engine::Key::I);
    play.host.Wait(0.5F);
    const auto* badge = plant.entity().FindInChildren<SinglePlantInfoUI>();
    ASSERT_TRUE(badge->IsShowing());
    const engine::Area wishes = badge->wishes->Get<engine::Rect>().ScreenArea();
    // Its bottom left corner on the star, at the badge's right end, away from the score.
    const Vec2 rest = card.ScreenPosition();
    card.SetScreenPosition(rest + Vec2(wishes.max.x - 4, wishes.Center().y) - card.ScreenArea().min);
    ASSERT_TRUE(card.ScreenArea().Within(badge->ScoreOnScreen()).IsEmpty());
    play.host.Wait(0.5F);
    EXPECT_LT(alpha(), 0.2F) << "over the badge's star";
    play.host.input.Press(engine::Key::I);
    play.host.Wait(0.5F);
    EXPECT_NEAR(alpha(), resting, 0.02F) << "the badges hidden";

    card.SetScreenPosition(rest);
    play.player.pointer.MoveTo(card.ScreenCenter());
    play.host.Wait(0.5F);
    EXPECT_LT(alpha(), 0.2F) << "under the pointer";
    play.player.pointer.MoveTo(card.ScreenArea().min - Vec2(40));
    play.host.Wait(0.5F);
    EXPECT_NEAR(alpha(), resting, 0.02F);
}

struct Carried {
    const char* what;
    /// Where the plant in the hand is held, across the floor.
    Vec2 to;
    /// Whether some place leaves both it and the crowd clear: held in the middle of the room, every place covers some
    /// of the crowd, the window sill that a task asks for, or the list of tasks.
    bool allClear = true;
};

// With plants round the door mat at the left of level 3, under where the needs card first stands, the card stands off
// them and their badges where the plant in the hand goes elsewhere, and leaves that plant and its badge in view.
TEST(NeedsCard, StandsOffThePlantInTheHandAndThePlantsRoundIt)
{
    const Carried cases[] = {
        {"to the balcony, away from the crowd", {3, -8}},
        {"before the crowd", {-10.5F, 6}},
        {"to the middle of the room", {1.5F, 3}, false},
    };
    for (const Carried& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerProgress progress = support::QuietProgress();
        progress.infoForPlants = {
            Saved(PlantName::Bamboo, {-10.5F, 0, 10}, 0, 4), Saved(PlantName::Aglaonema, {-12.3F, 0, 9.4F}, 2, 0),
            Saved(PlantName::Fern, {-11.1F, 0, 8.2F}, 0, 5), Saved(PlantName::African_Violet, {-9.9F, 0, 8.2F}, 0, 7),
            Saved(PlantName::Coleus, {-8.1F, 0, 8.2F}, 0, 7)};
        RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_3_New", .progress = progress});
        play.host.SettleAtTheFirstWindowSize();
        const std::vector<Ref<Plant>> crowd = RoomPlay::Plants();
        Plant& carried = RoomPlay::TakePlant(Assets::PlantOf(PlantName::Aglaonema));
        ASSERT_TRUE(play.player.CarryTo(Ground({c.to.x, 0, c.to.y})));
        play.host.Wait(1);
        engine::Rect& card = Named("PlantNeedsCard").Get<engine::Rect>();
        ASSERT_TRUE(card.entity().IsActive());
        const engine::Area area = card.ScreenArea();
        const engine::View view = engine::Camera::Main->GetView();
        const auto meets = [&](const engine::Area& other) { return !area.Within(other).IsEmpty(); };
        // It stays where it stood as the plant was taken, so that the plant's handles, which keep off it, stay too;
        // where the plant is carried under it, it fades nearly away.
        const bool overTheHand = meets(RoomPlay::Hand().SeenArea()) ||
                                 meets(carried.entity().FindInChildren<SinglePlantInfoUI>()->OnScreen(view));
        EXPECT_EQ(overTheHand, card.entity().Get<engine::Opacity>().alpha < 0.2F)
            << "over the plant in the hand, or its badge, and no more than a shade";
        // Of the plants round it, it may reach over the edge of a leaf or a badge, never over a score.
        const auto share = [&](const engine::Area& other) {
            const engine::Area under = area.Within(other);
            return under.IsEmpty() ? 0.0F : under.Size().x * under.Size().y / (other.Size().x * other.Size().y);
        };
        for (const Ref<Plant>& plant : crowd) {
            if (!c.allClear)
                break;
            const auto& badge = *plant->entity().FindInChildren<SinglePlantInfoUI>();
            const std::string at = std::to_string(plant->entity().Position().x);
            EXPECT_FALSE(meets(badge.ScoreOnScreen())) << "the score of the plant at " << at;
            EXPECT_LE(share(badge.OnScreen(view)), 0.1F) << "the badge of the plant at " << at;
            EXPECT_LE(share(BodyOnScreen(*plant, view)), 0.1F) << "the plant at " << at;
        }
    }
}

// In the first room the bookcase stands under the card's place at the left, and the sideboard and the sills of the
// windows under its place at the top: with a plant taken to the middle of the room, the card leaves every one of them
// in view, where the player may set the plant down next, and the list of tasks too.
TEST(NeedsCard, LeavesTheShelvesAndSillsInViewAndTheTasksToo)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = "Level_1_New"});
    play.host.SettleAtTheFirstWindowSize();
    RoomPlay::TakePlant(Assets::PlantOf(PlantName::Snake_plant));
    ASSERT_TRUE(play.player.CarryTo(Ground({1.5F, 0, 2})));
    play.host.Wait(1);
    const engine::Area card = Named("PlantNeedsCard").Get<engine::Rect>().ScreenArea();
    const engine::View view = engine::Camera::Main->GetView();
    // Just over each board, each sill and the sideboard's top, from end to end.
    const struct {
        const char* what;
        Vec3 from;
        Vec3 to;
    } tops[] = {
        {"the bookcase's bottom board", {-13.2F, 1, 10.1F}, {-7.5F, 1, 10.1F}},
        {"its second board", {-13.2F, 2.9F, 10.1F}, {-7.5F, 2.9F, 10.1F}},
        {"its third board", {-13.2F, 4.8F, 10.1F}, {-7.5F, 4.8F, 10.1F}},
        {"its top", {-13.2F, 6.7F, 10.1F}, {-7.5F, 6.7F, 10.1F}},
        {"the near sill", {13.1F, 3.3F, 1.6F}, {13.1F, 3.3F, 7.6F}},
        {"the far sill", {13.1F, 3.3F, -8}, {13.1F, 3.3F, -2}},
        {"the sideboard", {8.3F, 3.2F, 9.9F}, {12.9F, 3.2F, 9.9F}},
    };
    constexpr int kSteps = 6;
    for (const auto& top : tops)
        for (int step = 0; step <= kSteps; ++step) {
            const Vec2 seen(view.ToScreen(glm::mix(top.from, top.to, float(step) / kSteps)));
            EXPECT_FALSE(glm::all(glm::greaterThan(seen, card.min)) && glm::all(glm::lessThan(seen, card.max)))
                << "over " << top.what << " at step " << step;
        }
    EXPECT_TRUE(card.Within(Named("ToDoList").Get<engine::Rect>().ScreenArea()).IsEmpty()) << "over the tasks";
}

// The card stands clear of the buttons round the edges of the screen, with a gap, wherever the plant is carried on and
// however tall the card grows as it says what a place gives: a tall card for a plant with a long tip, under a long
// list of tasks or beside the buttons that change floors, goes elsewhere rather than touch the info button or stand
// over the others.
TEST(NeedsCard, KeepsAGapFromEveryButton)
{
    const struct {
        const char* scene;
        PlantName plant;
        /// Across the floor: where the plant is taken to, then carried on, onto whatever stands highest there.
        std::vector<Vec2> spots;
    } cases[] = {
        // The middle of the room, the near sill and the bookcase's top.
        {"Level_1_New", PlantName::Snake_plant, {{1.5F, 2}, {13.1F, 4.6F}, {-10, 10.1F}}},
        {"Level_1_New", PlantName::Coleus, {{1.5F, 2}, {13.1F, 4.6F}, {-10, 10.1F}}},
        // Upstairs: the middle, the window seat and the wardrobe.
        {"Level_2_New", PlantName::Coleus, {{1, 1}, {-0.5F, 9.1F}, {6.9F, 8.8F}}},
        {"Level_2_New", PlantName::Aglaonema, {{1, 1}, {-0.5F, 9.1F}, {6.9F, 8.8F}}},
    };
    // Pixels, at this size of the screen.
    constexpr float kGap = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " with " + std::string(ToString(c.plant)));
        RoomPlay play(engine::PointerDevice::Mouse, {.scene = c.scene});
        play.host.SettleAtTheFirstWindowSize();
        RoomPlay::TakePlant(Assets::PlantOf(c.plant));
        for (const Vec2& spot : c.spots) {
            const auto top =
                engine::Physics::Get().Raycast({{spot.x, 60, spot.y}, -engine::kUp}, 120, Layers::kSurface);
            ASSERT_TRUE(top);
            EXPECT_TRUE(play.player.CarryTo(top->point)) << spot.x << ", " << spot.y;
            play.host.Wait(1);
            const Entity& card = Named("PlantNeedsCard");
            ASSERT_TRUE(card.IsActive());
            const engine::Area area = card.Get<engine::Rect>().ScreenArea().Grown(kGap);
            for (const engine::Button* button : play.host.Root().FindAllInChildren<engine::Button>())
                EXPECT_TRUE(area.Within(button->entity().Get<engine::Rect>().ScreenArea()).IsEmpty())
                    << "beside " << button->entity().name << " with the plant at " << spot.x << ", " << spot.y;
        }
    }
}

} // namespace

} // namespace game
