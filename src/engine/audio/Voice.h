#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <functional>
#include <future>
#include <span>

namespace engine {

/// A long clip on its way to the speakers. It gets ready on a thread of its own and is silent until then. MixInto
/// belongs to the sound thread; the rest is safe beside it.
class Voice {
public:
    Voice(const AudioClip& clip, float volume);

    /// The loudness glides there, so a change never clicks.
    void SetVolume(float value) { volume = value; }
    void FadeOut() { leaving = true; }
    /// Faded out or failed. It can be destroyed without waiting.
    bool HasEnded() const { return ended; }
    /// Whether its thread is done, so that it can be destroyed without waiting.
    bool IsMade() const
    {
        return !preparing.valid() || preparing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Why it could not play, once it has ended; empty when it could.
    const std::string& Failure() const { return failure; }

    /// Adds the next frames, left and right in turn.
    void MixInto(std::span<float> samples);

private:
    using Stream = std::function<void(std::span<float>)>;

    static Stream Prepare(const AudioClip& clip);
    bool IsReady();

    std::future<Stream> preparing;
    Stream stream;
    std::vector<float> buffer;
    std::string failure;
    float gain = 0;
    std::atomic<float> volume;
    std::atomic<bool> leaving = false;
    std::atomic<bool> ended = false;
};

} // namespace engine
