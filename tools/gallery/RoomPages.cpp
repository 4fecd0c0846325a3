#include "gallery/Gallery.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

namespace {

using namespace game;

/// Every floor of every story room as it starts: "room-5-upstairs", "room-5-ground".
const gallery::Page kRooms("room", [](const gallery::Album& album) {
    for (int level = 0; level <= Levels::kAddOn; ++level) {
        const std::string name = "room-" + std::to_string(level) + "-";
        if (!album.WantsPage(name))
            continue;
        support::GameHost host({.scene = Levels::Scene(level), .drawing = support::Drawing::On});
        host.Wait(1);
        if (SwitchFloorButton::Instance) {
            album.Save(name + "upstairs", host.Screenshot());
            SwitchFloorButton::Instance->SwitchFloorDown();
            host.Wait(1);
        }
        album.Save(name + "ground", host.Screenshot());
    }
});

} // namespace
