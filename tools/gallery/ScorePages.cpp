/*
 * Stages the loading curtain and the score interface at chosen moments. Both pages call the
 * interface directly and then wait a set time, so each picture depends on the calls and waits
 * before it. The score page drives one total upward in a single running game, up to the summary.
 */
#include "gallery/Gallery.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/panel/NewPlantButtonUI.h"
#include "game/progression/score/NextLevelButtonUI.h"
#include "game/progression/score/ParticlesManagerUI.h"
#include "support/GameHost.h"
#include "support/SampleRoom.h"
#include "support/ScoreRoom.h"

namespace {

using namespace game;

const gallery::Page kCurtain("curtain", [](const gallery::Album& album) {
    support::GameHost host({.room = [](Entity&) {}, .drawing = support::Drawing::On});
    album.Save("curtain-title", host.Screenshot());
    host.Progress().ShowCurtain = false;
    LoadingCurtain::Instance->Show(Levels::Scene(5));
    album.Save("curtain-loading", host.Screenshot());
    LoadingCurtain::Instance->Hide();
    host.Wait(1);
    album.Save("curtain-act", host.Screenshot());
});

const gallery::Page kScore("score", [](const gallery::Album& album) {
    support::ScoreRoom room({0, 60, 90, 120}, 185);
    // Holds room by reference, so room is declared before the host and outlives it.
    const auto furnished = [&room](Entity& root) {
        support::AddSampleRoom(root);
        room.Builder()(root);
    };
    support::GameHost host({.scene = Levels::Scene(0), .room = furnished, .drawing = support::Drawing::On});
    const InterfaceParts& parts = room.parts;

    // 42 lies between the 0 and 60 given to ScoreRoom. Each later total passes one more of its
    // numbers: 65 passes 60, 100 passes 90, 125 passes 120 and 190 passes 185.
    support::ScoreRoom::AnnounceTotal(42);
    host.Wait(2);
    parts.newPlantButton->SpawnNewPlant();
    parts.nextLevelButton->OnNextLevelButtonAction();
    host.Wait(1);
    album.Save("score-waiting", host.Screenshot());

    host.Wait(4);
    for (const int total : {65, 100}) {
        support::ScoreRoom::AnnounceTotal(total);
        host.Wait(3);
    }
    // Needs at least eight kinds in the catalogue, each with a variant.
    for (std::size_t index = 0; index < 8; ++index)
        parts.plantPanel->SpawnButton(room.catalogue[index], room.catalogue[index].variantsList.back().GUID);
    ParticlesManagerUI::Instance->SpawnParticles();
    ParticlesManagerUI::Instance->SpawnParticlesAtPlant(host.Root(), 20);
    support::ScoreRoom::AnnounceTotal(125);
    // Under a second, to picture the particles while they are still on their way.
    host.Wait(0.95F);
    album.Save("score-flying", host.Screenshot());

    host.Wait(2);
    support::ScoreRoom::AnnounceTotal(190);
    host.Wait(1.4F);
    album.Save("score-goal", host.Screenshot());
    host.Wait(3);
    parts.nextLevelButton->OnNextLevelButtonAction();
    host.Wait(1);
    album.Save("score-summary", host.Screenshot());
});

} // namespace
