/*
 * Checks sound all the way from a written score to an open device: tunes become timed key changes,
 * scores and recipes are rendered to samples, a voice loops and fades them, and the engine plays
 * them or copes without a device. Two helpers measure the samples, one the peak and one the
 * average loudness. The last tests choose the device through an environment variable, which is set
 * before the engine is built and unset afterwards.
 */
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SampleRate.h"
#include "engine/audio/Score.h"
#include "engine/audio/ScorePlayer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Voice.h"
#include "engine/core/Content.h"
#include "engine/core/ContentError.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <thread>

namespace engine {
namespace {

// The largest swing to either side of zero. The samples must not be empty, because minmax needs at
// least one.
float Peak(std::span<const float> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// Ten times the logarithm of the mean square: samples that all stand at 0.1 give -20, and pure
// silence gives minus infinity. The start value 0.0 makes the sum a double.
double Decibels(std::span<const float> samples)
{
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// The three chords stand for three bars of four beats, so a tune needs three bars as well. At
// tempo 60 a beat lasts one second, and times can be read as beats.
Score ScoreWith(const std::string& tune)
{
    return Score::Read(Json::Parse(R"({"key": "D", "mode": "minor", "tempo": 60, "beats": 4, "gain": 1,
        "players": {"solo": {"program": 0, "octave": 4, "velocity": 80}},
        "form": [{"play": "a", "by": ["solo"]}], "sections": {"a": {"chords": [1, 1, 1], "tune": ")" +
                                       tune + "\"}}}",
                                   "score"));
}

AudioClip Hum()
{
    const auto recipe = R"({"loop": 0.1, "layers": [{"source": "voice", "pitch": 200, "seconds": 0.1}]})";
    return AudioClip::FromRecipe("hum", Json::Parse(recipe, "hum")).front();
}

TEST(Score, DegreesBecomeKeysAndBadSignsAreErrors)
{
    std::vector<std::pair<long, int>> struck;
    for (const auto& change : ScoreWith("1 - 3' 7, | . | -").changes)
        if (change.velocity > 0)
            struck.emplace_back(std::lround(change.time), change.key);
    // In D minor from octave 4, degree 1 is key 62. 3' is 65 raised an octave to 77, and 7, is 72
    // lowered to 60. The signs - and . strike nothing.
    EXPECT_EQ(struck, (decltype(struck){{0, 62}, {2, 77}, {3, 60}}));
    // An unknown sign, an empty bar, two bars for three chords, and an octave mark before any
    // degree.
    for (const char* tune : {"1 | x | 1", "1 | | 1", "1 | 1", "'1 | 1 | 1"})
        EXPECT_THROW(ScoreWith(tune), ContentError) << tune;
}

TEST(Music, EveryTrackIsItsOwnLongCleanAndAsLoudAsTheOthers)
{
    // One second of interleaved stereo, two floats to a frame.
    constexpr std::size_t kSecond = 2 * kSampleRate;
    std::vector<double> loudness;
    std::set<std::string> keys;
    std::set<int> tempos;
    for (const std::string& name : Content::List("music", ".json")) {
        SCOPED_TRACE(name);
        const Json file = Json::Load(name);
        EXPECT_TRUE(keys.insert(file["key"].As<std::string>() + file["mode"].As<std::string>()).second);
        EXPECT_TRUE(tempos.insert(file["tempo"].As<int>()).second);
        const auto score = std::make_shared<Score>(Score::Read(file));
        ASSERT_GE(score->seconds, 60);

        std::vector<float> rendered(2 * static_cast<std::size_t>(score->seconds * kSampleRate));
        ScorePlayer(score).Render(rendered);
        const std::span<const float> samples = rendered;
        EXPECT_LT(Peak(samples), 0.8) << "clips";
        EXPECT_LT(std::max(Peak(samples.first(32)), Peak(samples.last(32))), 0.001) << "clicks";
        // Measures one second at a time and leaves out the last four, where a piece may die away.
        // In a piece of 60 seconds the last window starts at 55.
        for (std::size_t start = 0; start + 4 * kSecond < samples.size(); start += kSecond)
            EXPECT_GT(Decibels(samples.subspan(start, kSecond)), -50) << "silent at " << start / kSecond;
        loudness.push_back(Decibels(samples));
        RecordProperty(name, std::to_string(score->seconds) + " s, " + std::to_string(loudness.back()) + " dB, peak " +
                                 std::to_string(Peak(samples)));
    }
    // Stops here when the count is wrong, so that the line below does not look for the extremes of
    // an empty list.
    ASSERT_EQ(loudness.size(), 13U);
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 3);
}

TEST(Music, APieceHoldsTheSamplesOfItsOwnInstrumentsAlone)
{
    const auto inUse = [] {
        // uordblks counts the ordinary blocks in use and hblkhd the large ones that malloc maps
        // separately, so the sum holds wherever the sample data lands.
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const auto score = std::make_shared<Score>(Score::Read(Json::Load("music/under_glass.json")));
    // Taken after the score is read, so that its memory does not count as the player's.
    const std::size_t before = inUse();
    const ScorePlayer player(score);
    // A synthesiser with every sample of the soundfont took 13 megabytes, and the piece's six instruments need a third
    // of the samples.
    EXPECT_LT(inUse() - before, std::size_t(11) << 20);
}

TEST(SoundRecipe, EffectsAreShortAndEndInSilenceAndAmbiencesLoopWithoutAClick)
{
    for (const auto& [name, recipe] : Json::Load("sound/effects.json").Members())
        for (const AudioClip& clip : AudioClip::FromRecipe(name, recipe)) {
            const auto samples = clip.recipe->Synthesise();
            EXPECT_LE(clip.seconds, 1.6) << name;
            EXPECT_GT(Decibels(samples), -35) << name;
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002) << name;
        }
    for (const std::string& name : Content::List("sound/ambience", ".json")) {
        const Json file = Json::Load(name);
        const auto samples = SoundRecipe::Read(file).Synthesise();
        file.RejectUnreadKeys();
        std::vector<float> steps(samples.size());
        std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
        // The jump from the last sample back to the first may be no larger than the largest step
        // inside. The first entry of steps is left out, because adjacent_difference puts the first
        // sample itself there.
        EXPECT_LE(std::abs(samples.front() - samples.back()), Peak(std::span(steps).subspan(1))) << name;
        // The opening quarter second may be at most 10 dB quieter than the whole, so a loop cannot
        // fade in from silence each time round.
        EXPECT_GT(Decibels(std::span(samples).first(kSampleRate / 4)), Decibels(samples) - 10) << name;
    }
}

TEST(Voice, LoopsAtItsVolumeUntilItHasFadedOut)
{
    const AudioClip hum = Hum();
    Voice voice(hum, 0.5F);
    std::vector<float> samples;
    // Clears the buffer before mixing, so each peak belongs to one second alone.
    const auto nextSecond = [&] {
        samples.assign(2 * kSampleRate, 0);
        voice.MixInto(samples);
        return Peak(samples);
    };
    // The voice is silent until its samples are made. The second that ends this loop is the first
    // one heard, so the next is compared from frame kSampleRate on.
    while (nextSecond() == 0)
        std::this_thread::yield();
    EXPECT_NEAR(nextSecond(), 0.5F * hum.recipe->peak, 0.001);
    // Kept at 16 bits, the second second is the synthesised loop to within a step of its loudest swing.
    const std::vector<float> mono = hum.recipe->Synthesise();
    float furthest = 0;
    for (std::size_t frame = 0; frame < kSampleRate; ++frame)
        for (const float sample : {samples[2 * frame], samples[2 * frame + 1]})
            furthest = std::max(furthest, std::abs(sample - 0.5F * mono[(kSampleRate + frame) % mono.size()]));
    EXPECT_LE(furthest, 0.5F * hum.recipe->peak / INT16_MAX);
    voice.FadeOut();
    EXPECT_GT(nextSecond(), 0);
    EXPECT_TRUE(voice.HasEnded());
}

// The device opens on a thread of its own; music begun before that is handed over, not lost.
TEST(Audio, PlaysOnADeviceAndWarnsOnceWithoutOne)
{
    for (const auto& [driver, hasDevice] : {std::pair{"dummy", true}, {"none", false}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        // Built before the engine, so it hears warnings from the start and outlives it.
        const support::LogRecorder log;
        Engine engine({.speakers = true});
        // A weak pointer, so that the test does not keep the voice alive itself.
        const std::weak_ptr<Voice> music = Audio::Get().Start(AudioClip::FromScore("first_light"), 1);
        auto& source = Scene::Get().Root().AddChild("source").Add<AudioSource>();
        source.Play(AudioClip::FromScore("first_light"));
        const AudioClip hum = Hum();
        for (int frame = 0; frame < 50; ++frame) {
            source.PlayOneShot(hum);
            engine.Step(0.02F);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(log.warnings.size(), hasDevice ? 0U : 1U) << driver;
        // Without a device the music is let go of once it has been made.
        for (int frame = 0; frame < 1000 && !hasDevice && !music.expired(); ++frame) {
            engine.Step(0.02F);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(music.expired(), !hasDevice) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}

// The frame that finds there is no device lets go of the music waiting for it, and does not wait while it is made.
TEST(Audio, WithoutADeviceDropsWaitingMusicWithoutWaitingForIt)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    {
        // The inner block ends the engine before the variable is unset.
        const support::LogRecorder log;
        Engine engine({.speakers = true});
        const auto recipe = R"({"layers": [{"source": "voice", "pitch": 200, "seconds": 60}]})";
        const std::weak_ptr<Voice> music =
            Audio::Get().Start(AudioClip::FromRecipe("long", Json::Parse(recipe, "long")).front(), 1);
        while (log.warnings.empty())
            engine.Step(0.02F);
        // The recipe is 60 seconds long so that it is still being made in the frame that gives the
        // warning. Had the engine waited for it, the voice would be gone by now.
        EXPECT_FALSE(music.expired()) << "still being made";
        while (!music.expired()) {
            engine.Step(0.02F);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace engine
