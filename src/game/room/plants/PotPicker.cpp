/*
 * Draws random pot indices, rolling again while the result is among those remembered.
 */
#include "game/room/plants/PotPicker.h"

#include "engine/core/Dice.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kRemembered = 3;

} // namespace

int PotPicker::Next(int potCount)
{
    // Remembering at most potCount - 1 leaves an index free, so the loop below can end: of 2 pots,
    // 1 is remembered.
    while (!used.empty() && std::ssize(used) > std::min(kRemembered, potCount - 1))
        used.erase(used.begin());
    int index = 0;
    do
        index = engine::Dice::Get().Range(0, potCount);
    while (std::ranges::find(used, index) != used.end());
    used.push_back(index);
    return index;
}

} // namespace game
