/*
 * Splits a line into kind, arguments, colour, settings and options, and turns their text into
 * numbers when asked. The constructor sorts the words without working them out; the getters
 * evaluate an expression anew in the scope, so the same line gives other numbers once the scope's
 * i and j change. Asking for an option also marks it, and RejectUnreadOptions, called after the
 * line has run, refuses the unmarked ones.
 */
#include "engine/model/RecipeLine.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// Each option with the number of words that follow it.
const std::map<std::string_view, int> kOptions{
    {"at", 1},    {"rot", 1},   {"yaw", 1},    {"scale", 1},  {"mid", 0},    {"front", 0}, {"lie", 0},   {"row", 2},
    {"grid", 2},  {"ring", 1},  {"mx", 0},     {"mz", 0},     {"jitter", 1}, {"vary", 1},  {"if", 1},    {"round", 1},
    {"sides", 1}, {"ribs", 1},  {"arc", 1},    {"smooth", 0}, {"sharp", 0},  {"flat", 0},  {"taper", 1}, {"bend", 1},
    {"tie", 1},   {"hole", 1},  {"cell", 1},   {"glow", 0},   {"glass", 0},  {"both", 0},  {"body", 0},  {"surface", 0},
    {"block", 0}, {"steps", 1}, {"pleats", 1}, {"thick", 1}};

} // namespace

RecipeLine::RecipeLine(const std::string& text, const RecipeScope& scope) : scope(scope)
{
    std::istringstream words(text);
    words >> kind;
    // The word after these is a name, even where it is spelled like an option or a colour.
    const bool named = kind == "part" || kind == "mark";
    for (std::string word; words >> word;) {
        if (named && arguments.empty()) {
            arguments.push_back(word);
        } else if (const auto known = kOptions.find(word); known != kOptions.end()) {
            Option& option = options.emplace_back(Option{word});
            for (int i = 0; i < known->second; ++i) {
                // The next words belong to the option whatever they are. They are joined by
                // commas, so "row 3 2,0,0" holds "3,2,0,0".
                if (!(words >> word))
                    throw RecipeFault('"' + option.name + "\" lacks its value");
                option.value += (i > 0 ? "," : "") + word;
            }
        } else if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (color.empty() && scope.IsColor(word)) {
            // The first colour is the line's; a second one falls through to the arguments.
            color = word;
        } else {
            arguments.push_back(word);
        }
    }
}

bool RecipeLine::IsOption(std::string_view word)
{
    return kOptions.contains(word);
}

bool RecipeLine::Has(std::string_view option) const
{
    return Find(option) != nullptr;
}

float RecipeLine::Number(std::string_view option, float fallback) const
{
    const Option* found = Find(option);
    return found != nullptr ? scope.Number(found->value) : fallback;
}

Vec3 RecipeLine::Vector(std::string_view option, Vec3 fallback) const
{
    const Option* found = Find(option);
    if (found == nullptr)
        return fallback;
    // One number or three; Evaluate refuses two. The text is worked out here to count and again
    // below for the values, so a "rand" in it draws twice.
    const std::size_t count = scope.Numbers(found->value).size() == 1 ? 1 : 3;
    return Evaluate(found->value, count, count);
}

std::vector<Vec4> RecipeLine::Each(std::string_view option, std::size_t count) const
{
    std::vector<Vec4> values;
    for (const Option& given : options)
        if (given.name == option) {
            // Every use is marked, where Find marks the first alone: "row" may be repeated, while
            // a second "at" is refused.
            given.read = true;
            values.push_back(Evaluate(given.value, count, count));
        }
    return values;
}

Vec4 RecipeLine::Argument(std::size_t index, std::size_t least, std::size_t most) const
{
    if (index >= arguments.size())
        throw RecipeFault('"' + kind + "\" lacks its size");
    return Evaluate(arguments[index], least, most);
}

std::vector<Vec3> RecipeLine::Points(std::size_t first, std::size_t dimensions, std::size_t least) const
{
    if (arguments.size() < first + least)
        throw RecipeFault('"' + kind + "\" needs at least " + std::to_string(least) + " points");
    std::vector<Vec3> points;
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const Vec4 point = Argument(i, dimensions, dimensions);
        // Flat points get z = 0 rather than the repeated last number.
        points.emplace_back(point.x, point.y, dimensions > 2 ? point.z : 0);
    }
    return points;
}

void RecipeLine::RejectUnreadOptions() const
{
    for (const Option& option : options)
        if (!option.read)
            throw RecipeFault('"' + option.name + "\" is given twice or means nothing to \"" + kind + '"');
}

const RecipeLine::Option* RecipeLine::Find(std::string_view option) const
{
    const auto found = std::ranges::find(options, option, &Option::name);
    if (found == options.end())
        return nullptr;
    found->read = true;
    return &*found;
}

Vec4 RecipeLine::Evaluate(const std::string& text, std::size_t least, std::size_t most) const
{
    const std::vector<float> numbers = scope.Numbers(text);
    if (numbers.size() < least || numbers.size() > most)
        throw RecipeFault("expected " + std::to_string(most) + " numbers, not \"" + text + '"');
    Vec4 vector;
    // The last number fills up the rest: "1,2" gives 1,2,2,2. There is at least one, as the
    // scope's lists start with one.
    for (int i = 0; i < 4; ++i)
        vector[i] = numbers[std::min<std::size_t>(i, numbers.size() - 1)];
    return vector;
}

} // namespace engine
