#include "engine/render/Outline.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/Carriable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {

namespace {

struct LitUp : testing::TestWithParam<std::string>, RoomPlay {
    LitUp() : RoomPlay(engine::PointerDevice::Mouse, {.scene = GetParam()}) {}
};

std::vector<std::string> EveryRoom()
{
    std::vector<std::string> scenes;
    for (int level = 0; level < Levels::kCount; ++level)
        scenes.insert(scenes.end(), {Levels::Scene(level), Levels::CreativeScene(level)});
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, LitUp, testing::ValuesIn(EveryRoom()),
                         [](const auto& scene) { return scene.param; });

// What lights up under the pointer as a thing to take comes into the hand, held as long as a big one needs, and
// goes down again where it stood.
TEST_P(LitUp, EverythingThatLightsUpUnderThePointerCanBeTaken)
{
    host.Wait(1);
    int taken = 0;
    for (Carriable* thing : host.Root().FindAllInChildren<Carriable>()) {
        const auto point = support::SimulatedPointer::VisiblePoint(thing->entity());
        if (!point)
            continue;
        player.pointer.MoveTo(*point);
        host.Wait(0.1F);
        const auto* outline = thing->entity().FindInChildren<engine::Outline>();
        if (!outline || !outline->IsEnabled())
            continue;
        ASSERT_TRUE(player.PickUp(thing->entity())) << thing->entity().name << " lights up but cannot be taken";
        ASSERT_TRUE(player.SetDown()) << thing->entity().name << " may not stand where it starts";
        ++taken;
    }
    EXPECT_GT(taken, 0);
}

} // namespace

} // namespace game
