/*
 * Works out the expressions and colours in a recipe's words. Numbers come from a parser that
 * descends from List through Sum and Product to Factor, each taking what it has read off the front
 * of the same view, so that the order of the calls is the precedence. Names are looked up in the
 * scope's own values and then in the palette. "rand" and a "?" between colours draw from the
 * random generator, so evaluating a text twice can give two results.
 */
#include "engine/model/RecipeScope.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool Take(std::string_view& text, char symbol)
{
    const bool found = text.starts_with(symbol);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::string_view LeadingName(std::string_view text)
{
    // isalnum is undefined for a negative char, hence the unsigned one.
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; });
    return {text.begin(), end};
}

std::string Quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

/// A bare bracket is the function without a name.
float Call(std::string_view function, const std::vector<float>& arguments)
{
    if (function == "min")
        return std::ranges::min(arguments);
    if (function == "max")
        return std::ranges::max(arguments);
    if (arguments.size() == 1) {
        const float x = arguments[0];
        if (function.empty())
            return x;
        if (function == "floor")
            return std::floor(x);
        if (function == "abs")
            return std::abs(x);
        if (function == "sin")
            return std::sin(glm::radians(x));
        if (function == "cos")
            return std::cos(glm::radians(x));
    }
    throw RecipeFault("cannot work out " + Quoted(std::string(function) + "(...)"));
}

} // namespace

void RecipeScope::SetCopy(int i, int j)
{
    Set("i", float(i));
    Set("j", float(j));
    // Makes "a|b" a checkerboard over a grid: copies (0,0) and (1,1) have turns 0 and 2 and take
    // a, copy (1,0) takes b.
    turn = i + j;
}

std::vector<float> RecipeScope::Numbers(std::string_view text) const
{
    std::string_view rest = text;
    std::vector<float> numbers = List(rest);
    // Whatever the parser left over is a fault, as is the infinity of a division by zero.
    if (!rest.empty() || !std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
        throw RecipeFault("cannot work out " + Quoted(text));
    return numbers;
}

float RecipeScope::Number(std::string_view text) const
{
    const std::vector<float> numbers = Numbers(text);
    if (numbers.size() != 1)
        throw RecipeFault("expected one number, not " + Quoted(text));
    return numbers[0];
}

bool RecipeScope::IsColor(std::string_view text) const
{
    // Judged by the first name, so "oak*.8" and "oak|pine" are colours when oak is one.
    const Value* value = Find(LeadingName(text));
    return text.starts_with('#') || (value != nullptr && std::holds_alternative<Color>(*value));
}

Color RecipeScope::ColorOf(std::string_view text) const
{
    // Choices are split before shades, and "|" before "?": "oak|pine*.8" shades pine alone. Turn 5
    // among three choices skips 5 % 3 = 2 and takes the third.
    for (const char separator : {'|', '?'})
        if (const auto count = static_cast<int>(std::ranges::count(text, separator)) + 1; count > 1) {
            for (int skip = separator == '|' ? turn % count : random->Range(0, count); skip > 0; --skip)
                text.remove_prefix(text.find(separator) + 1);
            return ColorOf(text.substr(0, text.find(separator)));
        }
    if (const std::size_t star = text.find('*'); star != std::string_view::npos)
        return ColorOf(text.substr(0, star)).Shaded(Number(text.substr(star + 1)));
    if (const std::optional<Color> color = Color::Parse(text))
        return *color;
    // get_if gives null for a null pointer, so a name not found and one that holds a number both
    // go on to the fault.
    if (const Color* color = std::get_if<Color>(Find(text)))
        return *color;
    throw RecipeFault(Quoted(text) + " is not a colour");
}

RecipeScope::Value RecipeScope::ValueOf(std::string_view text) const
{
    return IsColor(text) ? Value(ColorOf(text)) : Value(Number(text));
}

const RecipeScope::Value* RecipeScope::Find(std::string_view name) const
{
    // The scope's own values hide palette colours of the same name.
    for (const Values* names : {&values, palette})
        if (const auto found = names->find(name); found != names->end())
            return &found->second;
    return nullptr;
}

std::vector<float> RecipeScope::List(std::string_view& text) const
{
    std::vector<float> numbers{Sum(text)};
    while (Take(text, ','))
        numbers.push_back(Sum(text));
    return numbers;
}

float RecipeScope::Sum(std::string_view& text) const
{
    // "5-2+1" adds 5, -2 and 1, which gives 4.
    float sum = Product(text);
    // A minus is left for the factor, as its sign.
    while (Take(text, '+') || text.starts_with('-'))
        sum += Product(text);
    return sum;
}

float RecipeScope::Product(std::string_view& text) const
{
    // Works from left to right: "12/2*3" is 18. fmod keeps the sign of the left side, so "-1%3" is
    // -1.
    for (float product = Factor(text);;) {
        if (Take(text, '*'))
            product *= Factor(text);
        else if (Take(text, '/'))
            product /= Factor(text);
        else if (Take(text, '%'))
            product = std::fmod(product, Factor(text));
        else
            return product;
    }
}

float RecipeScope::Factor(std::string_view& text) const
{
    if (Take(text, '-'))
        return -Factor(text);
    if (text.find_first_of(".0123456789") == 0) {
        float number = 0;
        // A lone "." takes nothing off the text, which ends in a fault further up.
        text = {std::from_chars(text.data(), text.data() + text.size(), number).ptr, text.data() + text.size()};
        return number;
    }
    const std::string_view name = LeadingName(text);
    text.remove_prefix(name.size());
    if (Take(text, '(')) {
        const std::vector<float> arguments = List(text);
        if (!Take(text, ')'))
            throw RecipeFault("a bracket is left open");
        return Call(name, arguments);
    }
    // Tested before the lookup, so a value named "rand" cannot be reached.
    if (name == "rand")
        return random->Unit();
    if (const float* number = std::get_if<float>(Find(name)))
        return *number;
    throw RecipeFault(Quoted(name) + " is not a known number, colour or option");
}

} // namespace engine
