/*
 * Runs the game in a window; the preference folder is looked up only when the start callback runs.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerHost.h"
#include "game/scenes/StartGame.h"

int main()
{
    return engine::RunInWindow({
        .title = "Verdalia",
        .id = "verdalia",
        .icon = "art/verdalia.svg",
        .start = [] { game::StartGame(engine::Platform::Get().PreferenceFolder()); },
    });
}
