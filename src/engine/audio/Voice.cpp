#include "engine/audio/Voice.h"

#include "engine/audio/SampleRate.h"
#include "engine/audio/ScorePlayer.h"
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

/// The most that the gain changes from one sample to the next.
constexpr float kVolumeStep = 1 / (0.08F * 2 * kSampleRate);
constexpr float kFadeOutStep = 1 / (0.9F * 2 * kSampleRate);

/// A long sound at 16 bits, half the memory of its floats. A step is a 32767th of its own loudest sample, so the
/// rounding lies some 90 dB under the sound itself, far below hearing.
struct QuantisedSound {
    std::vector<std::int16_t> steps;
    float step = 1;
};

QuantisedSound Quantised(const std::vector<float>& samples)
{
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    QuantisedSound sound;
    sound.step = loudest > 0 ? loudest / INT16_MAX : 1;
    sound.steps.reserve(samples.size());
    for (const float sample : samples)
        sound.steps.push_back(static_cast<std::int16_t>(std::lround(sample / sound.step)));
    return sound;
}

} // namespace

Voice::Voice(const AudioClip& clip, float volume)
    : preparing(std::async(std::launch::async, Prepare, clip)), volume(volume)
{
}

void Voice::MixInto(std::span<float> samples)
{
    if (ended || !IsReady())
        return;
    const bool fading = leaving;
    const float target = fading ? 0 : volume.load();
    const float step = fading ? kFadeOutStep : kVolumeStep;
    buffer.resize(samples.size());
    stream(buffer);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        gain = std::clamp(target, gain - step, gain + step);
        samples[index] += buffer[index] * gain;
    }
    ended = fading && gain == 0;
}

Voice::Stream Voice::Prepare(const AudioClip& clip)
{
    if (clip.score)
        return [player = std::make_shared<ScorePlayer>(clip.score)](std::span<float> out) { player->Render(out); };
    return [sound = Quantised(clip.recipe->Synthesise()), loop = clip.recipe->loop,
            frame = std::size_t(0)](std::span<float> out) mutable {
        const std::vector<std::int16_t>& mono = sound.steps;
        for (std::size_t index = 0; index + 1 < out.size(); index += 2, ++frame)
            out[index] = out[index + 1] = loop || frame < mono.size() ? mono[frame % mono.size()] * sound.step : 0;
    };
}

bool Voice::IsReady()
{
    if (!stream && preparing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            stream = preparing.get();
        } catch (const std::exception& error) {
            failure = error.what();
            ended = true;
        }
    }
    return stream != nullptr;
}

} // namespace engine
