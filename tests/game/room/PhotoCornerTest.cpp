#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/Layers.h"
#include "game/room/RoomFixture.h"
#include "game/room/carry/CarryTarget.h"
#include "game/room/floors/SwitchFloorButton.h"

#include <set>

// Level 5 asks for a plant by the family photos, over the sideboard. Whichever plant the level offers, a player who
// aims it at the sideboard's top finds it standing there.
namespace game {

namespace {

struct PhotoCorner : testing::Test, RoomPlay {
    PhotoCorner() : RoomPlay(engine::PointerDevice::Mouse, {.scene = "Level_5_New"})
    {
        host.SettleAtTheFirstWindowSize();
        if (SwitchFloorButton::Instance->ShowsSecondFloor()) {
            SwitchFloorButton::Instance->SwitchFloor();
            host.Wait(1.5F);
        }
    }

    /// The collider of the first box of that kind under a piece with that name.
    const engine::Collider& Find(engine::Layer layer, const std::string& piece) const
    {
        for (const engine::Collider* collider : host.Root().FindAllInChildren<engine::Collider>())
            if (collider->entity().layer == layer && collider->entity().Parent()->name == piece)
                return *collider;
        throw std::runtime_error("no " + piece);
    }
};

TEST_F(PhotoCorner, EveryPlantOfTheLevelStandsOnTheSideboardWhereItIsAimed)
{
    const engine::Collider& top = Find(Layers::kSurface, "sideboard");
    const engine::Collider* place = nullptr;
    for (const engine::Collider* collider : host.Root().FindAllInChildren<engine::Collider>())
        if (collider->entity().layer == Layers::kTaskZone && collider->WorldShape().Overlaps(top.WorldShape()))
            place = collider;
    ASSERT_TRUE(place);

    std::set<const ObjectSO*> offered;
    for (const auto& offer : Assets::Levels().at(5).objectsOnLevel)
        offered.insert(offer.objectSO);
    for (const ObjectSO* kind : offered) {
        Plant& plant = TakePlant(*kind);
        // The pointer over the middle of the top, from end to end and from front to back.
        const engine::Solid board = top.WorldShape();
        int aimed = 0;
        int stood = 0;
        for (float across = -0.6F; across <= 0.6F; across += 0.1F)
            for (float deep = -0.5F; deep <= 0.5F; deep += 0.25F) {
                const Vec3 point = board.center + board.rotation * (board.halfExtents * Vec3(across, 1, deep));
                const Vec3 pixel = engine::Camera::Main->WorldToScreen(point);
                const auto target =
                    CarryTarget::Find(engine::Camera::Main->ScreenPointToRay(Vec2(pixel)), plant.entity());
                ++aimed;
                if (!target || !plant.CheckIfCanPlace(target->foot))
                    continue;
                engine::Solid pot = plant.entity().Get<engine::Collider>().WorldShape();
                pot.center += target->foot - plant.entity().Position();
                stood += place->WorldShape().Overlaps(pot);
            }
        // Most of the top takes it: its ends are left for what else stands there.
        EXPECT_GE(stood * 3, aimed * 2) << ToString(kind->objectName) << " stood at " << stood << " of " << aimed
                                        << " aims";
        Hand().RemoveCarried();
        host.Wait(0.1F);
    }
}

} // namespace

} // namespace game
