#include "engine/audio/ScorePlayer.h"

#include "engine/audio/SampleRate.h"
#include "engine/audio/Score.h"
#include "engine/core/Math.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// The synthesiser takes in key changes no more often than this.
constexpr std::size_t kBlockFrames = 64;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverbAmount = 90;
constexpr float kFadeInSeconds = 0.02F;

/// Keeps the library from probing sound devices, which it never uses here, and from writing to our log.
void PrepareLibrary()
{
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

} // namespace

struct ScorePlayer::Synth {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> fluid{nullptr, delete_fluid_synth};
};

ScorePlayer::ScorePlayer(std::shared_ptr<const Score> toPlay) : score(std::move(toPlay))
{
    // The library sets up shared tables with its first synthesiser, so only one is made at a time.
    static std::mutex making;
    static std::once_flag prepared;
    const std::scoped_lock lock(making);
    std::call_once(prepared, PrepareLibrary);

    synth = std::make_unique<Synth>();
    fluid_settings_t* settings = synth->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", score->gain);
    fluid_settings_setint(settings, "synth.polyphony", 96);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.62);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.45);
    // Only the samples of the score's own instruments are read, when they are chosen below, rather than the whole
    // soundfont's megabytes for each piece that plays.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    synth->fluid.reset(new_fluid_synth(settings));
    fluid_synth_t* fluid = synth->fluid.get();
    if (!fluid || !fluid_is_soundfont(kSoundFont) || fluid_synth_sfload(fluid, kSoundFont, 1) == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load ") + kSoundFont);

    for (int channel = 0; const Score::Instrument& instrument : score->instruments) {
        fluid_synth_program_change(fluid, channel, instrument.program);
        fluid_synth_cc(fluid, channel, kPanControl, 64 + static_cast<int>(63 * instrument.pan));
        fluid_synth_cc(fluid, channel++, kReverbControl, kReverbAmount);
    }
}

ScorePlayer::~ScorePlayer() = default;

void ScorePlayer::Render(std::span<float> samples)
{
    fluid_synth_t* fluid = synth->fluid.get();
    const auto now = [this] { return static_cast<float>(frame) / kSampleRate; };
    while (samples.size() >= 2) {
        for (; nextChange < score->changes.size() && score->changes[nextChange].time <= now(); ++nextChange) {
            const Score::KeyChange& change = score->changes[nextChange];
            fluid_synth_noteon(fluid, change.instrument, change.key, change.velocity);
        }
        const std::size_t frames = std::min(kBlockFrames, samples.size() / 2);
        fluid_synth_write_float(fluid, static_cast<int>(frames), samples.data(), 0, 2, samples.data(), 1, 2);
        for (std::size_t index = 0; index < frames; ++index, ++frame) {
            const float fade =
                Clamp01(std::min(now() / kFadeInSeconds, (score->seconds - now()) / Score::kTailSeconds));
            samples[2 * index] *= fade;
            samples[2 * index + 1] *= fade;
        }
        samples = samples.subspan(2 * frames);
    }
}

} // namespace engine
