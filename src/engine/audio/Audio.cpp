/*
 * Passes clips on to the speakers, or holds them back while the sound device is being opened on
 * another thread. `opening` is valid from the constructor until Update collects its result, so
 * Audio is either waiting, playing or silent, and only calls of Update end the waiting. OnPlayed
 * is raised in all three cases.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace engine {

Audio::Audio(bool wantsSpeakers)
{
    if (wantsSpeakers)
        opening = std::async(std::launch::async, [] {
            // SDL keeps the last error of every thread that had one, and frees it only when asked, as this thread ends.
            const struct ForgetErrors {
                ~ForgetErrors() { SDL_TLSCleanup(); }
            } forget;
            return std::make_unique<Speakers>();
        });
}

Audio::~Audio() = default;

void Audio::PlayOnce(const AudioClip& clip, float volume)
{
    OnPlayed.Raise(clip, volume);
    if (!clip.recipe || volume <= 0)
        return;
    if (speakers)
        speakers->PlayOnce(clip.recipe, volume);
    else if (opening.valid())
        waitingEffects.push_back({clip.recipe, volume});
}

std::weak_ptr<Voice> Audio::Start(const AudioClip& clip, float volume)
{
    OnPlayed.Raise(clip, volume);
    if (!speakers && !opening.valid())
        return {};
    // Unlike in PlayOnce, a volume of 0 is no reason to stop here, as the voice can be made louder
    // later. The caller gets only a weak pointer; the voice is kept alive by the speakers or the
    // waiting list.
    auto voice = std::make_shared<Voice>(clip, volume);
    if (speakers)
        speakers->Keep(voice);
    else
        waitingVoices.push_back(voice);
    return voice;
}

void Audio::Update()
{
    // Waiting for 0 seconds only asks whether the result is there, so the frame is not held up.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakeSpeakers();
    std::erase_if(unwanted, [](const std::shared_ptr<Voice>& voice) { return voice->IsMade(); });
    if (speakers)
        speakers->Update();
}

void Audio::TakeSpeakers()
{
    try {
        // Leaves `opening` invalid even when it throws, so the device is tried once only.
        speakers = opening.get();
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("No sound device, so the game is silent: ") + error.what());
    }
    if (speakers) {
        for (const Effect& effect : waitingEffects)
            speakers->PlayOnce(effect.recipe, effect.volume);
        for (auto& voice : waitingVoices)
            speakers->Keep(std::move(voice));
    } else {
        std::ranges::move(waitingVoices, std::back_inserter(unwanted));
    }
    waitingEffects.clear();
    waitingVoices.clear();
}

} // namespace engine
