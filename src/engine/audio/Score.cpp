/*
 * Turns a score's JSON into key changes in seconds, where a velocity of 0 lets a key go. The
 * Arranger does all its work while it is constructed: it reads the players, counts the bars of the
 * whole form and then plays the form step by step, with every note passing through Strike. The
 * count has to come first, as the slowing at the end, the last bar and the total length depend on
 * it.
 */
#include "engine/audio/Score.h"

#include "engine/audio/Phrase.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

using Scale = std::array<int, 7>;

constexpr int kOctave = 12;
/// The next channel is the drums'.
constexpr std::size_t kMostPlayers = 9;
constexpr float kSlowingBars = 2;
constexpr float kSlowing = 0.3F;
constexpr float kStrumSeconds = 0.014F;
constexpr float kLooseSeconds = 0.008F;
/// A key is let go this much early, so that the same key can be struck again.
constexpr float kLiftSeconds = 0.03F;

// `instrument` is an index into the score's instruments. A player with a figure accompanies the
// chords; one without plays the section's tune.
struct Player {
    int instrument;
    int octave;
    int velocity;
    bool pedal;
    std::optional<Phrase> figure;
};

int ReadKey(const Json& key)
{
    return key.AsOneOf<int>({{"C", 0},
                             {"Db", 1},
                             {"D", 2},
                             {"Eb", 3},
                             {"E", 4},
                             {"F", 5},
                             {"F#", 6},
                             {"G", 7},
                             {"Ab", 8},
                             {"A", 9},
                             {"Bb", 10},
                             {"B", 11}});
}

// Each mode lists how many semitones its seven degrees lie above the root.
Scale ReadMode(const Json& mode)
{
    return mode.AsOneOf<Scale>({{"major", {0, 2, 4, 5, 7, 9, 11}},
                                {"minor", {0, 2, 3, 5, 7, 8, 10}},
                                {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                {"lydian", {0, 2, 4, 6, 7, 9, 11}},
                                {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}});
}

/// Plays through a score's form, turning degrees into keys and bars into seconds.
class Arranger {
public:
    // `barSeconds` is computed from `beats`, which must therefore stay declared before it. Four
    // beats at a tempo of 120 make a bar of 2 seconds.
    explicit Arranger(const Json& file)
        : tonic(ReadKey(file["key"])),
          scale(ReadMode(file["mode"])),
          beats(file["beats"].As<float>()),
          barSeconds(beats * 60 / file["tempo"].As<float>()),
          swing(file.Get("swing", 0.0F))
    {
        if (beats <= 0 || file["tempo"].As<float>() <= 0)
            file.Fail("beats and tempo must be above 0");
        for (const auto& [name, player] : file["players"].Members())
            AddPlayer(name, player);
        for (const Json& step : file["form"].Items())
            totalBars += static_cast<float>(ChordsOf(file, step).size());
        for (const Json& step : file["form"].Items())
            AddStep(file, step);
        // The players were written one after another, so the changes are not yet in order of time.
        // The sort must be stable: a strike and its release can share one time, and the release
        // has to stay second.
        std::ranges::stable_sort(score.changes, {}, &Score::KeyChange::time);
        score.seconds = SecondsAt(totalBars) + Score::kTailSeconds;
        score.gain = file["gain"].As<float>();
    }

    Score score;

private:
    static Json SectionOf(const Json& file, const Json& step)
    {
        return file["sections"][step["play"].As<std::string>()];
    }
    // There is one chord to a bar, so the length of this list is also the section's length in
    // bars.
    static std::vector<int> ChordsOf(const Json& file, const Json& step)
    {
        return SectionOf(file, step)["chords"].AsList<int>();
    }

    void AddPlayer(const std::string& name, const Json& json)
    {
        if (players.size() == kMostPlayers)
            json.Fail("too many players");
        const auto figure = json.Find("figure");
        // The instrument's index is the list's present size, so it must be taken before the
        // instrument is added below.
        players[name] = {static_cast<int>(score.instruments.size()), json["octave"].As<int>(),
                         json["velocity"].As<int>(), json.Get("pedal", false),
                         figure ? std::optional(Phrase::Read(*figure)) : std::nullopt};
        score.instruments.push_back({json["program"].As<int>(), json.Get("pan", 0.0F)});
    }

    void AddStep(const Json& file, const Json& step)
    {
        const std::vector<int> chords = ChordsOf(file, step);
        for (const Json& name : step["by"].Items()) {
            const auto player = players.find(name.As<std::string>());
            if (player == players.end())
                name.Fail("there is no such player");
            if (player->second.figure)
                for (int index = 0; index < std::ssize(chords); ++index)
                    Accompany(player->second, index, chords[index] - 1);
            else
                PlayTune(player->second, SectionOf(file, step)["tune"], static_cast<int>(chords.size()));
        }
        // Moves on only after all players of the step, as they play side by side from the same
        // bar.
        stepStart += static_cast<float>(chords.size());
    }

    void PlayTune(const Player& player, const Json& text, int bars)
    {
        const Phrase tune = Phrase::Read(text);
        if (tune.bars != bars)
            text.Fail("the tune needs one bar for each chord");
        for (const Phrase::Note& note : tune.notes) {
            std::vector<int> keys;
            for (const int step : note.steps)
                keys.push_back(LowestKey(player) + tonic + Semitones(step));
            Strike(player, keys, stepStart + note.start, stepStart + note.start + note.length);
        }
    }

    /// The figure keeps to the player's octave whatever the chord, so that the voices move by small steps.
    void Accompany(const Player& player, int barOfStep, int root)
    {
        const float bar = stepStart + static_cast<float>(barOfStep);
        // Both sides are whole numbers of bars, so comparing floats for equality works here.
        const bool isLastBar = bar + 1 == totalBars;
        // Brings any step into the octave above the player's lowest key. In G, where the tonic is
        // 7, step 4 is 7 semitones up: (7 + 7 + 12) % 12 = 2. The added octave keeps steps a
        // little below the root from giving a negative remainder.
        const auto folded = [&](int step) { return LowestKey(player) + (tonic + Semitones(step) + kOctave) % kOctave; };
        for (const Phrase::Note& note : player.figure->notes) {
            // The figure repeats through the step: with two bars of figure, bar 3 (from 0) plays
            // its second bar, and a note at 1.25 starts at 0.25. Notes of its other bars fall
            // outside 0 to 1 and are skipped. The piece's last bar strikes only its first half and
            // lets that ring.
            const float start = note.start - static_cast<float>(barOfStep % player.figure->bars);
            if (start < 0 || start >= (isLastBar ? 0.5F : 1))
                continue;
            std::vector<int> keys;
            // The notes of a chord are folded one by one, while a lone note is counted from the
            // folded root, so that a broken chord keeps its shape. In C major over chord 5, a lone
            // step 4 lies 7 + 14 - 7 = 14 above the lowest key; in a chord it would be 2.
            for (const int step : note.steps)
                keys.push_back(note.steps.size() > 1 ? folded(root + step)
                                                     : folded(root) + Semitones(root + step) - Semitones(root));
            // Folding can upset the order, and Strike rolls the keys in the order given.
            std::ranges::sort(keys);
            Strike(player, keys, bar + start, bar + (player.pedal || isLastBar ? 1 : start + note.length));
        }
    }

    /// A hand is never exact: it leans on the first beat, swells over four bars and rolls its chords.
    void Strike(const Player& player, const std::vector<int>& keys, float fromBar, float toBar)
    {
        // Bar 2 gets the full 4 + 5 = 9, being a first beat in the middle of the four bars.
        const float lean = (glm::fract(fromBar) == 0 ? 4.0F : 0.0F) + 5 * std::sin(glm::fract(fromBar / 4) * kPi);
        // Notes that reach the end of the piece ring on into the tail.
        const float end = SecondsAt(toBar) + (toBar >= totalBars ? Score::kTailSeconds / 2 : -kLiftSeconds);
        float time = SecondsAt(fromBar) + hand.Range(0.0F, kLooseSeconds);
        for (const int key : keys) {
            // At least 1, as 0 would mean letting the key go.
            const int velocity = std::clamp(player.velocity + static_cast<int>(lean) + hand.Range(-7, 1), 1, 127);
            score.changes.push_back({time, player.instrument, key, velocity});
            // A very short note could end before its own late or rolled strike; it is then let go
            // at the moment it is struck.
            score.changes.push_back({std::max(time, end), player.instrument, key, 0});
            time += kStrumSeconds;
        }
    }

    float SecondsAt(float bar) const
    {
        // Swing delays what lies between beats and leaves the beats in place. With 4 beats and a
        // swing of 0.2, the middle of a beat comes 0.2 / 4 = 0.05 bars late.
        const float swung = bar + swing * (1 - std::abs(2 * glm::fract(bar * beats) - 1)) / beats;
        // Bars before the last two are not slowed. From there the delay grows with the square:
        // 0.075 bars after one bar, 0.3 at the end.
        const float late = std::max(0.0F, swung - (totalBars - kSlowingBars));
        return (swung + kSlowing * late * late / (2 * kSlowingBars)) * barSeconds;
    }

    int Semitones(int step) const
    {
        // Rounds down, not towards 0, so that steps below the root use the octave below: step -3
        // is octave -1 and degree 4, in major -12 + 7 = -5.
        const int octave = static_cast<int>(std::floor(static_cast<float>(step) / static_cast<float>(scale.size())));
        return octave * kOctave + scale[step - octave * std::ssize(scale)];
    }

    static int LowestKey(const Player& player) { return (player.octave + 1) * kOctave; }

    int tonic;
    Scale scale;
    float beats;
    float barSeconds;
    float swing;
    std::map<std::string, Player> players;
    float totalBars = 0;
    float stepStart = 0;
    // The seed is fixed, so the looseness does not differ from one reading of a score to the next.
    Random hand{1};
};

} // namespace

Score Score::Read(const Json& file)
{
    Score score = Arranger(file).score;
    file.RejectUnreadKeys();
    return score;
}

} // namespace engine
