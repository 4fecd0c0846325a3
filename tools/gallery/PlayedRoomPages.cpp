#include "Gallery.h"
#include "engine/files/FileSystem.h"
#include "game/foundation/assets/Assets.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/floors/SwitchFloorButton.h"
#include "game/room/plants/PlantCreatingSystem.h"
#include "support/playthrough/Playthrough.h"
#include "support/playthrough/Stuck.h"

#include <iostream>

namespace {

void Play(const gallery::Album& album, int level, const std::string& name)
{
    support::Playthrough game(level, 1, support::Drawing::On);
    try {
        game.FinishRoom();
    } catch (const support::Stuck& stuck) {
        std::cerr << name << ", " << game.Doing() << ": " << stuck.what() << '\n';
        album.Save(name + "-stuck", game.host.Screenshot());
        return;
    }
    if (game::SwitchFloorButton::Instance) {
        game.mover.ShowFloor(true);
        album.Save(name + "-upstairs", game.host.Screenshot());
        game.mover.ShowFloor(false);
    }
    album.Save(name, game.host.Screenshot());
    album.SaveFile(name + ".json", engine::FileSystem().Read(game.host.SavePath()));
    // With a new plant in the hand, every plant shows its badge, where two meet the nearer over the farther.
    const game::ObjectSO& kind = game::Assets::PlantOf(game::PlantName::Pilea);
    game::PlantCreatingSystem::Instance->CreatePlant(kind, kind.variantsList.front().GUID);
    game.host.Wait(0.5F);
    album.Save(name + "-badges", game.host.Screenshot());
}

/// Each floor as the simulated player leaves it with the room's save, then with the badges shown, or the moment at
/// which the player got stuck.
const gallery::Page kPlayed("played", [](const gallery::Album& album) {
    for (int level = 0; level < game::Levels::kCount; ++level)
        if (const std::string name = (level < 10 ? "played-0" : "played-") + std::to_string(level); album.Wants(name))
            Play(album, level, name);
});

} // namespace
