#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/PlantButtonUI.h"
#include "game/room/RoomFixture.h"
#include "game/room/decoration/StaticBatch.h"
#include "support/RoomTour.h"
#include "support/SimulatedPointer.h"

#include <array>

namespace game {

namespace {

/// The first room of a new game as a player sees it at 1366 by 768, the plants that its panel offers, and what stands
/// at the middle of the room: the round table and the mug on it.
struct FirstRoom : testing::Test, RoomPlay {
    FirstRoom() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_0_New", .drawing = support::Drawing::On})
    {
        support::DrawAsInWindow();
        // The furniture is drawn in batches, which cannot leave out one piece: each is drawn on its own instead.
        for (engine::MeshRenderer* renderer : host.Root().FindAllInChildren<engine::MeshRenderer>())
            if (renderer->batched) {
                renderer->batched = false;
                renderer->SetEnabled(true);
            }
        for (const StaticBatch* batch : host.Root().FindAllInChildren<StaticBatch>())
            for (engine::MeshRenderer* merged : batch->entity().FindAll<engine::MeshRenderer>())
                merged->SetEnabled(false);
        host.Wait(1);
    }

    /// How many pixels of the picture the table and the mug make: those that change when they are taken away.
    int TableSeen()
    {
        // Pictures are made a few to a frame, as in the window: one that came between the two screenshots would count
        // as the table's.
        for (int frame = 0;
             frame < kFramesForPictures && engine::Renderer::Get().LastCompleteFrame() != engine::Time::Frame();
             ++frame) {
            host.Step();
            host.Draw();
        }
        const engine::Image shown = host.Screenshot();
        for (Entity* thing : table)
            thing->SetActive(false);
        const engine::Image without = host.Screenshot();
        for (Entity* thing : table)
            thing->SetActive(true);
        host.Draw();
        int seen = 0;
        for (std::size_t at = 0; at < shown.pixels.size(); at += 4)
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (std::abs(int(shown.pixels[at + channel]) - int(without.pixels[at + channel])) > kTolerance) {
                    ++seen;
                    break;
                }
        return seen;
    }

    /// Takes the plant from the panel with a click, as a player would.
    void TakeFirstOnThePanel()
    {
        const auto& buttons = host.Root().FindInChildren<BuildingButtonsUI>()->Buttons();
        ASSERT_FALSE(buttons.empty());
        player.pointer.ClickAt(support::SimulatedPointer::VisiblePoint(buttons.front()->entity()).value());
        ASSERT_TRUE(Hand().GetMovingPlant());
        host.Wait(0.6F);
    }

    /// The sun's patch, shown while a plant is carried, pales the table and the rug under it alike.
    static constexpr int kTolerance = 12;
    static constexpr int kFramesForPictures = 30;
    /// Of what the table and the mug show with nothing carried, at least this much stays in sight while a new plant
    /// waits to be set down; a plant and its badge may stand before a part of them, and the second one waits beside
    /// the first, on the table or before it.
    static constexpr std::array kLeastSeen{0.45F, 0.35F};

    std::vector<Entity*> table{&Named("coffee_table_round"), &Named("cup_red")};
};

// Reported from play as the table "not drawn": the plants from the panel waited on the floor before it, and they and
// their badges hid the table and the mug until they were set down.
TEST_F(FirstRoom, TheTableAndTheMugStayInSightWhileTheFirstPlantsFromThePanelWait)
{
    const int alone = TableSeen();
    ASSERT_GT(alone, 2000);
    for (std::size_t plant = 0; plant < kLeastSeen.size(); ++plant) {
        if (Hand().isMoving) {
            ASSERT_TRUE(player.SetDown());
            host.Wait(0.5F);
        }
        TakeFirstOnThePanel();
        if (HasFatalFailure())
            return;
        const int seen = TableSeen();
        EXPECT_GE(float(seen), kLeastSeen.at(plant) * float(alone))
            << seen << " of " << alone << " pixels while plant " << plant + 1 << " waits";
    }
}

} // namespace

} // namespace game
