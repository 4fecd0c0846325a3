/*
 * Chooses the scene's opening track by its level number, then keeps music going with random ones.
 * PlayTrack starts a clip and sets a timer for its length, and the timer's PlayRandomTrack leads
 * back to PlayTrack, so the chain renews itself.
 */
#include "game/foundation/sound/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Dice.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/IPersistentProgressService.h"

namespace game {
namespace {

constexpr int kPictureStoryTrack = 11;
constexpr int kAddOnTrack = 12;

int TrackOf(const std::string& sceneName)
{
    // A scene without a level number gets track 0.
    const int level = Levels::NumberOf(sceneName).value_or(0);
    return level == Levels::kAddOn ? kAddOnTrack : level;
}

} // namespace

const std::vector<engine::AudioClip>& MusicManager::Playlist()
{
    static const auto playlist = [] {
        std::vector<engine::AudioClip> clips;
        for (const std::string& name : engine::Json::Load("sound/playlist.json").AsList<std::string>())
            clips.push_back(engine::AudioClip::FromScore(name));
        return clips;
    }();
    return playlist;
}

void MusicManager::PlayLevelMusic()
{
    // The curtain flag outranks the scene: while it is set, track 11 plays whatever the level.
    const int track = CurrentProgress().ShowCurtain ? kPictureStoryTrack : TrackOf(engine::Scene::Get().Name());
    // A short playlist is no error: with five clips, track 7 does not exist and a random one plays
    // instead.
    if (track < std::ssize(musicClips))
        PlayTrack(track);
    else
        PlayRandomTrack();
}

void MusicManager::ChangeVolume(float v)
{
    audioSource->SetVolume(v);
}

void MusicManager::OnCreate()
{
    Instance = this;
    // Fetched here because OnStart already plays through it.
    audioSource = entity().GetOrAdd<engine::AudioSource>();
}

void MusicManager::OnStart()
{
    PlayLevelMusic();
}

void MusicManager::PlayRandomTrack()
{
    if (musicClips.empty()) {
        engine::Log::Error("The audio clip array is empty");
        return;
    }
    // The last track is the add-on chapter's own.
    PlayTrack(engine::Dice::Get().Range(0, static_cast<int>(musicClips.size()) - 1));
}

void MusicManager::PlayTrack(int index)
{
    const engine::AudioClip& clip = musicClips[index];
    audioSource->Play(clip);
    // The pending timer was set for the track just replaced. Left running, it would cut the new
    // one short, as when PlayLevelMusic is called mid-track.
    endOfTrack.Stop();
    endOfTrack = After(clip.seconds, [this] { PlayRandomTrack(); });
}

} // namespace game
