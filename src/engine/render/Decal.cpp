/*
 * Turns a decal into one patch of the draw list, or none if it is faded out or its box is flat.
 */
#include "engine/render/Decal.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>

namespace engine {

void Decal::AddTo(DrawList& list) const
{
    // Halved because the cube is 2 wide: a size of 3 reaches from -1.5 to 1.5.
    const Mat4 matrix = entity().Matrix() * Compose(center, Quat(), size / 2.0F);
    if (fadeFactor <= 0 || glm::determinant(matrix) == 0)
        return;
    DrawList::Patch& patch =
        list.patches.emplace_back(matrix, color.WithAlpha(color.a * Clamp01(fadeFactor)), shape == Shape::Disc);
    patch.striped = striped;
    // Screens past the fourth are dropped; four fill all 12 rows.
    patch.screenCount = std::min(int(screens.size()), DrawList::Patch::kMostScreens);
    for (int screen = 0; screen < patch.screenCount; ++screen)
        for (int row = 0; row < 3; ++row)
            patch.screens[3 * screen + row] = glm::row(screens[screen], row);
}

} // namespace engine
