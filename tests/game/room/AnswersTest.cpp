/*
 * Plays one room through a simulated mouse player, acting first on a box and then on a piece of
 * trash, and after two steps of the host reads the animator's state and the sound counts.
 */
#include "engine/animation/Animator.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/RoomFixture.h"
#include "game/room/Tags.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/IMovable.h"
#include "game/room/carry/TrashCanUI.h"

namespace game {
namespace {

// The first click on a box and a throw into a bin each answer at once, with a sound and a motion.
TEST(Answers, TheFirstClickOnABoxAndAThrowIntoABinAreSeenAndHeard)
{
    RoomPlay play(engine::PointerDevice::Mouse, {.scene = Levels::Scene(0)});
    support::GameHost& host = play.host;
    const Entity& box = host.Root().FindInChildren<BoxOnLevel>()->entity();
    host.Wait(1);
    ASSERT_TRUE(play.player.Click(box));
    host.Step(2);
    EXPECT_EQ(box.Get<engine::Animator>().StateName(), "Box_Opening");
    EXPECT_EQ(host.sounds.Count("boxOpen"), 1);

    const Entity& can = host.Root().FindInChildren<TrashCanUI>()->entity();
    // Stays null when nothing movable carries the trash tag, which the assertion catches before
    // the dereference; with several, the last one found is thrown.
    const Entity* trash = nullptr;
    for (const IMovable* thing : host.Root().FindAllInChildren<IMovable>())
        if (thing->entity().tag == Tags::kTrash)
            trash = &thing->entity();
    ASSERT_TRUE(trash);
    // Counted just before the throw, so that earlier plays of this sound don't matter: from 2,
    // exactly 3 passes.
    const int placed = host.sounds.Count("objectPlaced");
    ASSERT_TRUE(play.player.ThrowAway(*trash, can));
    host.Step(2);
    EXPECT_EQ(can.Get<engine::Animator>().StateName(), "Wobble");
    EXPECT_EQ(host.sounds.Count("objectPlaced"), placed + 1);
}

} // namespace
} // namespace game
