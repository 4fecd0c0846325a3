/*
 * Starts each wanted level in a host of its own and photographs its floors. The two pages share
 * ShowFloors and differ in the function that turns a level number into a scene.
 */
#include "gallery/Gallery.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "support/GameHost.h"

namespace {

using namespace game;

/// Every floor of every level's scene as it starts: "room-5-upstairs", "room-5-ground".
void ShowFloors(const gallery::Album& album, const std::string& page, std::string (*sceneOf)(int level))
{
    for (int level = 0; level < Levels::kCount; ++level) {
        const std::string name = page + "-" + std::to_string(level) + "-";
        if (!album.WantsPage(name))
            continue;
        support::GameHost host({.scene = sceneOf(level), .drawing = support::Drawing::On});
        host.Wait(1);
        // Without the button the level gets one picture, "ground". With it, the room is taken to
        // start upstairs, and the second after the switch gives the change time to finish.
        if (SwitchFloorButton::Instance) {
            album.Save(name + "upstairs", host.Screenshot());
            SwitchFloorButton::Instance->SwitchFloorDown();
            host.Wait(1);
        }
        album.Save(name + "ground", host.Screenshot());
    }
}

const gallery::Page kRooms("room", [](const auto& album) { ShowFloors(album, "room", Levels::Scene); });
const gallery::Page kPresets("preset", [](const auto& album) { ShowFloors(album, "preset", Levels::CreativeScene); });

} // namespace
