/*
 * Looks up icons and translation keys with the enum's number as the index, so each list must
 * follow the enum's order; at() throws for a number outside 0 to 2.
 */
#include "game/room/plants/NeedLooks.h"

#include <array>

namespace game {

engine::Sprite IconOf(Sunlight need)
{
    return engine::Sprite::Icon(std::array{"shade", "sun_half", "sun"}.at(static_cast<int>(need)));
}

engine::Sprite IconOf(Humidity need)
{
    return engine::Sprite::Icon(std::array{"dry", "drop_half", "drop"}.at(static_cast<int>(need)));
}

const char* KeyOf(Sunlight need)
{
    return std::array{"Need_Shade", "Need_SoftLight", "Need_FullSun"}.at(static_cast<int>(need));
}

const char* KeyOf(Humidity need)
{
    return std::array{"Need_DryAir", "Need_MoistAir", "Need_WetAir"}.at(static_cast<int>(need));
}

} // namespace game
