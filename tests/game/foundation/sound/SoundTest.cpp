/*
 * Checks the sound managers by themselves, in scenes that hold nothing but BuildSound's objects.
 * The fixture registers the services and gives them empty progress and an idle task; Load then
 * builds a scene under a chosen name, by which the music picks its track. The tests read the name,
 * volume and number of sounds from the host's recorder.
 */
#include "engine/scene/Scene.h"
#include "game/foundation/services/PersistentProgressService.h"
#include "game/foundation/services/TaskService.h"
#include "game/foundation/sound/AudioController.h"
#include "game/foundation/sound/MusicManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/scenes/BuildSound.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Answers every request of ITask with nothing, so that the task service has a current task that
// makes no demands.
struct IdleTasks : engine::Object, ITask {
    void LoadProgress(const PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}
    void UpdateSliders() override {}
    void CheckTasks() override {}
    std::string GetFinalTasksCount() const override { return {}; }
    std::vector<Ref<Entity>> ThingsAskedFor() const override { return {}; }
    std::vector<Ref<Entity>> PlacesAskedFor() const override { return {}; }
};

struct SoundTest : testing::Test {
    // The services are registered before Single asks for them, and filled before a test loads a
    // scene.
    SoundTest()
    {
        services.Emplace<IPersistentProgressService, PersistentProgressService>();
        services.Emplace<ITaskService, TaskService>();
        AllServices::Single<IPersistentProgressService>()->SetProgress({});
        AllServices::Single<ITaskService>()->SetCurrentTask(tasks);
    }

    void Load(const std::string& scene)
    {
        engine::Scene::Get().Load({.name = scene, .build = [](Entity& root) { BuildSound(root, {"birds"}); }});
        // Gives the scene a frame to start its music before Last is read.
        host.Step();
    }
    // Something must have been played, as back() has no meaning on an empty list.
    const support::SoundRecorder::Sound& Last() const { return host.sounds.played.back(); }
    static const engine::AudioClip& Track(int index) { return MusicManager::Playlist().at(index); }

    support::TestHost host;
    AllServices services;
    IdleTasks tasks;
};

TEST_F(SoundTest, TheTwoMutesAreSeparate)
{
    Load("Level_0_New");
    AudioController::Instance->MuteSound(true);
    SoundManager::Instance->OnDing();
    // A muted sound is still played and recorded, at volume 0.
    EXPECT_EQ(Last().volume, 0);
    MusicManager::Instance->ChangeVolume(0.4F);
    MusicManager::Instance->PlayLevelMusic();
    EXPECT_EQ(Last().volume, 0.4F);

    AudioController::Instance->MuteSound(false);
    AudioController::Instance->MuteMusic(true);
    SoundManager::Instance->OnDing();
    EXPECT_GT(Last().volume, 0);
    MusicManager::Instance->PlayLevelMusic();
    EXPECT_EQ(Last().volume, 0);
}

TEST_F(SoundTest, EachSceneOpensWithItsOwnTrack)
{
    // A creative mode shares the track of its room, and Initial takes the first of the list.
    for (const auto& [scene, track] : {std::pair{"Level_1_New", 1},
                                       {"Level_10_CreativeMode", 10},
                                       {"Level_DLC_Korvesa", 12},
                                       {"Level_DLC_Korvesa_CreativeMode", 12},
                                       {"Initial", 0}}) {
        Load(scene);
        EXPECT_EQ(Last().name, Track(track).name) << scene;
    }
}

TEST_F(SoundTest, ThePictureStoryGivesWayToTheRoomsTrackWhichPlaysToItsEnd)
{
    // Set before loading, because the scene chooses its track as it opens.
    CurrentProgress().ShowCurtain = true;
    Load("Level_5_New");
    EXPECT_EQ(Last().name, Track(11).name);
    host.Wait(30);
    CurrentProgress().ShowCurtain = false;
    host.sounds.played.clear();
    MusicManager::Instance->PlayLevelMusic();
    EXPECT_EQ(Last().name, Track(5).name);
    // A second before the end only the one play is recorded; two seconds later, a second past the
    // end, the next has begun.
    host.Wait(Track(5).seconds - 1);
    EXPECT_EQ(host.sounds.played.size(), 1U);
    host.Wait(2);
    EXPECT_EQ(host.sounds.played.size(), 2U);
}

TEST_F(SoundTest, RandomTracksAreAnyButTheLastAndNoneIsAnError)
{
    Load("Level_5_New");
    // Level 5 asks for track 5, which a list of three doesn't have, so the choice is random. At a
    // tenth of a second a clip, ten seconds leave room for about a hundred plays, well over the
    // ten asked of both a and b.
    MusicManager::Instance->musicClips = {{"a", 0.1F}, {"b", 0.1F}, {"last", 0.1F}};
    MusicManager::Instance->PlayLevelMusic();
    host.Wait(10);
    EXPECT_GT(std::min(host.sounds.Count("a"), host.sounds.Count("b")), 10);
    EXPECT_EQ(host.sounds.Count("last"), 0);

    MusicManager::Instance->musicClips.clear();
    MusicManager::Instance->PlayLevelMusic();
    host.Wait(1);
    // Exactly these two messages; a third within the second waited would fail.
    EXPECT_EQ(host.log.errors, std::vector<std::string>(2, "The audio clip array is empty"));
}

} // namespace
} // namespace game
