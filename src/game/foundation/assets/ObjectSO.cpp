/*
 * Appends a skin whose GUID has 30 random hex digits; the fixed 4 and 8 mark it as a random UUID.
 */
#include "game/foundation/assets/ObjectSO.h"

#include "engine/core/Dice.h"

#include <string_view>

namespace game {

void ObjectSO::AddVariant()
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& place : guid)
        if (place == 'x')
            place = engine::Dice::Get().Pick(kDigits);
    variantsList.push_back({.GUID = guid});
}

} // namespace game
