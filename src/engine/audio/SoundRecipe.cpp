/*
 * Turns a JSON recipe into a buffer of mono samples. Read fills the layers and works out the
 * length; Synthesise then mixes each layer into one buffer at each of its starts and scales the
 * sum to the peak. A sample passes from its source through flutter, the bands and the envelope.
 * One random generator, seeded from the recipe, runs through the layers in turn, so their order is
 * part of the result.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/audio/SampleRate.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

using Layer = SoundRecipe::Layer;
using Source = SoundRecipe::Source;

constexpr float kSampleSeconds = 1.0F / kSampleRate;
/// Above this a partial would alias and a band would not be stable.
constexpr float kHighestPitch = kSampleRate * 0.4F;
constexpr int kVoiceHarmonics = 14;

std::vector<float> ReadNumbers(const Json& json)
{
    const auto numbers = json.IsNumber() ? std::vector{json.As<float>()} : json.AsList<float>();
    // The empty list is tested first, as std::ranges::min needs at least one element.
    if (numbers.empty() || std::ranges::min(numbers) < 0)
        json.Fail("expected one or more numbers, none below 0");
    return numbers;
}

Layer ReadLayer(const Json& json)
{
    Layer layer{.source = json["source"].AsOneOf<Source>(
                    {{"ring", Source::Ring}, {"voice", Source::Voice}, {"noise", Source::Noise}}),
                .starts = json.Has("at") ? ReadNumbers(json["at"]) : std::vector{0.0F},
                .seconds = json["seconds"].As<float>(),
                .gain = json.Get("gain", 1.0F),
                .attack = json.Get("attack", 0.002F),
                .decay = json.Get("decay", 0.0F),
                .flutter = json.Get("flutter", Vec2(0))};
    layer.release = json.Get("release", layer.seconds * 0.3F);
    // Envelope divides by attack and release, and AddLayer by seconds.
    if (std::min({layer.seconds, layer.attack, layer.release}) <= 0)
        json.Fail("seconds, attack and release must be above 0");
    if (layer.source != Source::Noise)
        layer.pitch = ReadNumbers(json["pitch"]);
    if (layer.source == Source::Ring)
        layer.partials = json["partials"].AsList<Vec2>();
    if (layer.source == Source::Voice)
        for (float harmonic = 1; harmonic <= kVoiceHarmonics; ++harmonic)
            layer.partials.emplace_back(harmonic, 1 / harmonic);
    for (const Json& band : json.ItemsOf("bands"))
        layer.bands.push_back({ReadNumbers(band["centre"]), band.Get("sharpness", 1.0F), band.Get("gain", 1.0F)});
    return layer;
}

// Eases between evenly spread points as progress runs from 0 to 1. For points 100, 200 and 400 at
// progress 0.75, place is 1.5, halfway from 200 to 400, which gives 300. A single point gives a
// constant, and at progress 1 the last point is its own neighbour.
float Glide(const std::vector<float>& points, float progress)
{
    const float place = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float next = points[std::min(index + 1, points.size() - 1)];
    return glm::mix(points[index], next, glm::smoothstep(0.0F, 1.0F, place - static_cast<float>(index)));
}

/// A state-variable band-pass, which stays stable while its centre moves.
class Resonator {
public:
    float Pass(float input, float centre, float sharpness)
    {
        const float gain = std::tan(kPi * std::min(centre, kHighestPitch) * kSampleSeconds);
        const float damping = 1 / sharpness;
        const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * gain * band;
        // Without this factor the loudness at the centre would grow with the sharpness; with it,
        // the gain there is 1.
        return band * damping;
    }

private:
    float bandState = 0;
    float lowState = 0;
};

/// Its ends are quarter sines, so that a loop's overlapping ends keep the same power.
float Envelope(const Layer& layer, float time)
{
    const auto ramp = [](float progress) { return std::sin(Clamp01(progress) * kPi / 2); };
    const float fall = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
    return ramp(time / layer.attack) * ramp((layer.seconds - time) / layer.release) * fall;
}

float Tone(const Layer& layer, float pitch, double cycles, float time)
{
    float sum = 0;
    for (const Vec2& partial : layer.partials) {
        if (partial.x * pitch > kHighestPitch)
            continue;
        const bool diesSooner = layer.source == Source::Ring && layer.decay > 0;
        // Envelope multiplies in the common decay, so together a partial falls as exp(-time *
        // sqrt(x) / decay): one at 4 times the pitch dies twice as fast as the fundamental.
        const float damped = diesSooner ? std::exp(-time * (std::sqrt(partial.x) - 1) / layer.decay) : 1;
        sum += partial.y * damped * std::sin(2 * kPi * static_cast<float>(glm::fract(cycles * partial.x)));
    }
    return sum;
}

void AddLayer(const Layer& layer, float start, float pitchFactor, Random& random, std::vector<float>& samples)
{
    std::vector<Resonator> resonators(layer.bands.size());
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(layer.seconds * kSampleRate);
    const float flutterOffset = random.Range(0.0F, 100.0F);
    double cycles = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) * kSampleSeconds;
        const float progress = time / layer.seconds;
        // Drawn for tones too, then replaced, so a layer's source does not shift the random
        // numbers that later layers get.
        float raw = random.Range(-1.0F, 1.0F);
        if (layer.source != Source::Noise) {
            const float pitch = Glide(layer.pitch, progress) * pitchFactor;
            // Summed step by step because the pitch glides; the current pitch times the time would
            // give the wrong frequency.
            cycles += pitch * kSampleSeconds;
            raw = Tone(layer, pitch, cycles, time);
        }
        if (layer.flutter.x > 0)
            raw *= std::pow(2 * PerlinNoise(flutterOffset + time * layer.flutter.x), layer.flutter.y);
        float heard = layer.bands.empty() ? raw : 0;
        for (std::size_t number = 0; number < layer.bands.size(); ++number) {
            const auto& band = layer.bands[number];
            heard +=
                band.gain * resonators[number].Pass(raw, Glide(band.centre, progress) * pitchFactor, band.sharpness);
        }
        // In a 10-second loop, a layer that starts at 9 and lasts 2 puts its last second over the
        // first.
        samples[(first + index) % samples.size()] += heard * layer.gain * Envelope(layer, time);
    }
}

} // namespace

SoundRecipe SoundRecipe::Read(const Json& json)
{
    SoundRecipe recipe{.peak = json.Get("peak", 0.65F), .loop = json.Has("loop")};
    for (const Json& layer : json["layers"].Items()) {
        const Layer& added = recipe.layers.emplace_back(ReadLayer(layer));
        recipe.seconds = std::max(recipe.seconds, std::ranges::max(added.starts) + added.seconds);
    }
    // "loop" both marks the sound as a loop and sets its length, in place of the end of the last
    // layer.
    recipe.seconds = json.Get("loop", recipe.seconds);
    if (recipe.seconds <= 0)
        json.Fail("the sound has no length");
    return recipe;
}

std::vector<float> SoundRecipe::Synthesise() const
{
    // The extra sample keeps the buffer from being empty, which the modulo in AddLayer and minmax
    // rely on.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate) + 1);
    Random random(seed);
    for (const Layer& layer : layers)
        for (const float start : layer.starts)
            AddLayer(layer, start, pitch, random, samples);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // With extremes of -0.8 and 0.5 and a peak of 0.65, each sample is multiplied by 0.8125.
    // Silence is left alone, as it would divide by zero.
    if (const float loudest = std::max(-lowest, highest); loudest > 0)
        for (float& sample : samples)
            sample *= peak / loudest;
    return samples;
}

} // namespace engine
