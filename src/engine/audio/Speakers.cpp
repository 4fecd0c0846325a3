/*
 * Plays short effects as SDL_mixer chunks and long voices through its music hook. PlayOnce has a
 * new recipe synthesised on another thread, and Update later collects the samples and plays them;
 * from then on PlayOnce plays the finished chunk at once. MixVoices runs on the sound thread, so
 * voicesLock guards the list it shares with Keep and Update. Limit comes last, over the mixed
 * output.
 */
#include "engine/audio/Speakers.h"

#include "engine/audio/SampleRate.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
/// The mixer can only turn a chunk down, so effects are kept this much louder than they were authored.
constexpr float kLoudestVolume = 1.5F;
constexpr float kLimiterKnee = 0.8F;

std::span<float> AsSamples(Uint8* bytes, int size)
{
    return {reinterpret_cast<float*>(bytes), size / sizeof(float)};
}

std::vector<float> SynthesiseStereo(const std::shared_ptr<const SoundRecipe>& recipe)
{
    std::vector<float> stereo;
    for (const float sample : recipe->Synthesise())
        stereo.insert(stereo.end(), 2, sample * kLoudestVolume);
    return stereo;
}

// Undoes the boost from SynthesiseStereo: volume 1 becomes 128 / 1.5, rounded to 85, and 1.5 or
// more plays at full. When no channel is free, the one that has played longest is cut off.
void PlayChunk(Mix_Chunk& chunk, float volume)
{
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0)
        channel = Mix_GroupOldest(-1);
    Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * Clamp01(volume / kLoudestVolume))));
    Mix_PlayChannel(channel, &chunk, 0);
}

/// Rounds off what many sounds at once would otherwise clip.
void Limit(void*, Uint8* bytes, int size)
{
    // Up to the knee a sample is unchanged; above it tanh squeezes the excess into the remaining
    // 0.2, so 1.0 comes out as about 0.95 and nothing passes 1.
    constexpr float kRoom = 1 - kLimiterKnee;
    for (float& sample : AsSamples(bytes, size))
        if (const float over = std::abs(sample) - kLimiterKnee; over > 0)
            sample = std::copysign(kLimiterKnee + kRoom * std::tanh(over / kRoom), sample);
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Where SDL uses ALSA, that would write eight lines of its own about a missing card.
void QuietenAlsa()
{
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaMessage))>(setHandler)(IgnoreAlsaMessage);
}

} // namespace

Speakers::Speakers()
{
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // Copied before the shutdown, which could replace it. The shutdown is done here because
        // the destructor does not run when the constructor throws.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kEffectChannels);
    Mix_HookMusic(MixVoices, this);
    Mix_SetPostMix(Limit, nullptr);
}

Speakers::~Speakers()
{
    // The hook goes first because it uses this object, and the chunks go before the mixer that may
    // still be playing them.
    Mix_HookMusic(nullptr, nullptr);
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::PlayOnce(const std::shared_ptr<const SoundRecipe>& recipe, float volume)
{
    Effect& effect = effects[recipe];
    if (effect.chunk) {
        PlayChunk(*effect.chunk, volume);
        return;
    }
    // Calls made while the synthesis runs only replace the volume, so the effect then sounds once,
    // at the last one asked for.
    effect.waitingVolume = volume;
    if (!effect.synthesis.valid())
        effect.synthesis = std::async(std::launch::async, SynthesiseStereo, recipe);
}

void Speakers::Keep(std::shared_ptr<Voice> voice)
{
    const std::scoped_lock lock(voicesLock);
    voices.push_back(std::move(voice));
}

void Speakers::Update()
{
    for (auto& [recipe, effect] : effects) {
        if (!effect.synthesis.valid() ||
            effect.synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        effect.samples = effect.synthesis.get();
        const auto bytes = std::as_writable_bytes(std::span(effect.samples));
        // The chunk points into effect.samples rather than copying them, so they must stay
        // unchanged as long as it lives.
        if (Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(bytes.data()), bytes.size())) {
            effect.chunk.reset(chunk, Mix_FreeChunk);
            PlayChunk(*chunk, effect.waitingVolume);
        }
    }

    // Only this thread changes the list, so it may read it without the lock.
    const auto ended = std::ranges::find_if(voices, &Voice::HasEnded);
    if (ended == voices.end())
        return;
    // Declared before the lock, so it is let go after the unlock: if this is the last owner,
    // freeing the voice does not hold up the sound thread.
    const std::shared_ptr<Voice> voice = *ended;
    if (!voice->Failure().empty() && !std::exchange(hasWarned, true))
        Log::Warning("No music: " + voice->Failure());
    const std::scoped_lock lock(voicesLock);
    voices.erase(ended);
}

void Speakers::MixVoices(void* speakers, unsigned char* bytes, int size)
{
    auto& self = *static_cast<Speakers*>(speakers);
    const std::scoped_lock lock(self.voicesLock);
    for (const auto& voice : self.voices)
        voice->MixInto(AsSamples(bytes, size));
}

} // namespace engine
