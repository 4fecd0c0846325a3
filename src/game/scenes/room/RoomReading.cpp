/*
 * Reads places and boxes from a room's JSON, moving each by the caller's origin.
 */
#include "game/scenes/room/RoomReading.h"

namespace game {

using engine::Json;
using engine::Vec3;

std::vector<Spot> ReadSpots(const Json& json, Vec3 origin)
{
    const Json at = json["at"];
    // The first element tells the forms apart: [1, 0, 2] starts with a number, so it is wrapped as
    // a list of one spot, while [[1, 0, 2]] is a list already.
    const bool several = !at.Items().empty() && at.Items().front().IsArray();
    std::vector<Spot> spots;
    for (const Json& spot : several ? at.Items() : std::vector{at}) {
        const auto numbers = spot.Items().size() == 4 ? spot.As<engine::Vec4>() : engine::Vec4(spot.As<Vec3>(), 0);
        spots.push_back({origin + Vec3(numbers), numbers.w});
    }
    return spots;
}

engine::Bounds ReadBox(const Json& json, Vec3 origin)
{
    // Half the size serves twice: a box of height 4 at height 0 gets its centre at 2, so that it
    // stands on its foot.
    const Vec3 extents = json["size"].As<Vec3>() / 2.0F;
    if (glm::any(glm::lessThan(extents, Vec3(0))))
        json["size"].Fail("must not be negative");
    return engine::Bounds::Around(origin + json["at"].As<Vec3>() + engine::kUp * extents.y, extents);
}

} // namespace game
