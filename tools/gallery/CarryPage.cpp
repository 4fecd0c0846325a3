/*
 * Drives one simulated mouse player through picking up, carrying and setting down things in a play
 * room, and saves a picture at each telling moment. The whole page shares one host and one player,
 * so every step starts from what the steps before it left behind. That is why each picture of a
 * carried thing is followed by a SetDown before the next thing is taken; only the refused vase at
 * the end stays in the hand.
 */
#include "Gallery.h"
#include "engine/physics/Collider.h"
#include "game/foundation/assets/Assets.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "support/GameHost.h"
#include "support/PlayRoom.h"
#include "support/SimulatedPlayer.h"

namespace {

using namespace game;
using support::Named;

// Creates the plant in its first variant. The variants list must not be empty, since front() has
// no check.
void TakePlant(PlantName name)
{
    const ObjectSO& kind = Assets::PlantOf(name);
    PlantCreatingSystem::Instance->CreatePlant(kind, kind.variantsList.front().GUID);
}

const gallery::Page kCarry("carry", [](const gallery::Album& album) {
    support::GameHost host({.scene = "Level_1_New", .room = support::BuildPlayRoom, .drawing = support::Drawing::On});
    support::SimulatedPlayer player(host, engine::PointerDevice::Mouse);
    // Every picture's name begins with the page's own, which Album::WantsPage relies on to find
    // the page for a filter.
    const auto save = [&](const std::string& name) {
        host.Wait(0.5F);
        album.Save("carry-" + name, host.Screenshot());
    };

    // Only the first entry spells out its type; the braced ones after it are converted to the same
    // pair.
    for (const auto& [name, place] : {std::pair(PlantName::SpiderPlant, Vec3(5, 4, 10)),
                                      {PlantName::Cactus, {-6, support::kTableTop, 5}},
                                      {PlantName::Monstera, {10, 0, 7}},
                                      // Neighbours, whose badges would cover each other.
                                      {PlantName::Succulent, {2, 0, 3}},
                                      {PlantName::Fern, {3.2F, 0, 3.4F}},
                                      {PlantName::Basil, {2.4F, 0, 4.6F}}}) {
        TakePlant(name);
        player.CarryTo(place);
        player.SetDown();
    }
    TakePlant(PlantName::Pilea);
    save("plant");
    player.SetDown();

    player.PickUp(Named("Lamp"));
    player.Switch();
    save("lamp");
    player.SetDown();

    player.TakeFrom(Named("Box"));
    save("box");
    player.CarryTo({3, 0, -3});
    player.SetDown();

    player.PickUp(Named("Trash"));
    player.CarryTo(Named("Can").Position() + engine::kUp * 2.2F);
    save("trash");
    player.SetDown();

    // The button stays down across the wait. The picture is then saved directly, because the half
    // second in save() would show a later moment of the hold.
    player.pointer.Down(support::SimulatedPointer::VisiblePoint(Named("Stool")).value());
    host.Wait(0.3F);
    album.Save("carry-hold", host.Screenshot());
    // Let go too soon, the ring stays a moment as far as it got.
    player.pointer.Up();
    host.Wait(0.3F);
    album.Save("carry-hold-let-go", host.Screenshot());

    // Refused on the can, it stays in the hand, and Set down shows that it cannot now.
    host.Wait(1);
    const engine::Bounds can = Named("Can").Get<engine::Collider>().WorldBounds();
    player.PickUp(Named("Vase"));
    // The middle of the can's top face: the centre in x and z, the upper bound in y.
    player.CarryTo({can.Center().x, can.max.y, can.Center().z});
    player.SetDown();
    save("refused");
});

} // namespace
