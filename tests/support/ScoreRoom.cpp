/*
 * Assembles just enough of a room for the score interface to run. The constructor fills the level
 * from the catalogue, and Build hands both to the managers before it makes the interface. The hud
 * and parts are there to use only once Build has run.
 */
#include "support/ScoreRoom.h"

#include "engine/render/Camera.h"
#include "game/foundation/Layers.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/progression/unlocks/ProgressManager.h"
#include "game/room/plants/TotalScoreCalculator.h"
#include "game/scenes/things/Fixtures.h"
#include "game/scenes/things/RoomFrame.h"

namespace support {

using namespace game;

ScoreRoom::ScoreRoom(const std::vector<int>& unlockScores, int goal) : level{.scoreMax = goal}
{
    // The entry count so far picks the plant, so scores 10 and 25 go to the first and second
    // plants. More scores than plants make at() throw.
    for (const int score : unlockScores)
        level.objectsOnLevel.push_back({&catalogue.at(level.objectsOnLevel.size()), 1, score});
}

void ScoreRoom::AnnounceTotal(int total)
{
    // Needs a built room, for the Instance. The total is set before the event is raised, so that
    // listeners reading it find the new one.
    TotalScoreCalculator::Instance->totalScore = total;
    TotalScoreCalculator::Instance->OnTotalScoreChanged.Raise();
}

void ScoreRoom::Build(Entity& root)
{
    Entity& eye = root.AddChild("Camera");
    eye.SetEuler({30, 322, 0});
    eye.SetPosition(Vec3(0, 3.2F, 0) - eye.Forward() * 78.0F);
    eye.Add<engine::Camera>();
    root.Add<InputManager>();
    root.Add<SoundManager>();
    const RoomFrame frame = AddRoomFrame(root);
    // The slab's top is at height 0, where the boundary begins.
    AddSurface(frame.map, {{-20, -1, -20}, {20, 0, 20}});
    AddBoundary(frame.map, {{-20, 0, -20}, {20, 11, 20}});

    root.Add<ProgressManager>(level);
    root.Add<CollectionManager>(catalogue, level);
    const auto screen = engine::Widget::ScreenCanvas(root, "Hud", 10).OnLayer(Layers::kUI);
    hud = screen;
    parts = BuildInterface(screen, engine::Widget::ScreenCanvas(root, "Windows", 20).OnLayer(Layers::kUI));
}

} // namespace support
