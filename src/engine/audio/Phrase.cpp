/*
 * Parses a line of music into notes that are timed in bars. Bars are split at "|" and signs at
 * blanks, and each sign is a note or chord, "." for silence or "-" to hold on what came before.
 */
#include "engine/audio/Phrase.h"

#include "engine/core/Json.h"

#include <iterator>
#include <sstream>

namespace engine {
namespace {

constexpr int kOctaveSteps = 7;

std::vector<int> ReadSteps(const std::string& sign, const Json& text)
{
    std::vector<int> steps;
    for (const char letter : sign) {
        // Digits count from 1, steps from 0: "135" gives 0, 2 and 4. An octave mark moves only the
        // digit before it, so "5," gives 4 - 7 = -3.
        if (letter >= '1' && letter <= '9')
            steps.push_back(letter - '1');
        else if ((letter == '\'' || letter == ',') && !steps.empty())
            steps.back() += letter == ',' ? -kOctaveSteps : kOctaveSteps;
        else
            text.Fail("\"" + sign + "\" is not a note");
    }
    return steps;
}

} // namespace

Phrase Phrase::Read(const Json& text)
{
    Phrase phrase;
    std::istringstream bars(text.As<std::string>());
    // Outlives the bar, so a "-" that opens a bar lengthens the last note of the bar before. After
    // a rest, or at the very beginning, "-" adds nothing.
    bool sounding = false;
    for (std::string bar; std::getline(bars, bar, '|'); ++phrase.bars) {
        std::istringstream words(bar);
        const std::vector<std::string> signs(std::istream_iterator<std::string>(words), {});
        if (signs.empty())
            text.Fail("bar " + std::to_string(phrase.bars + 1) + " is empty");
        // In "1 - 3 5" each sign gets 0.25, so the first note starts at 0 and lasts 0.5.
        const float length = 1 / static_cast<float>(signs.size());
        for (std::size_t index = 0; index < signs.size(); ++index) {
            if (signs[index] == "-") {
                if (sounding)
                    phrase.notes.back().length += length;
                continue;
            }
            sounding = signs[index] != ".";
            if (sounding)
                phrase.notes.push_back({static_cast<float>(phrase.bars) + static_cast<float>(index) * length, length,
                                        ReadSteps(signs[index], text)});
        }
    }
    if (phrase.bars == 0)
        text.Fail("there is no bar");
    return phrase;
}

} // namespace engine
