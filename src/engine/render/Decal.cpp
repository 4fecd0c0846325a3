#include "engine/render/Decal.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace engine {

void Decal::AddTo(DrawList& list) const
{
    const Mat4 matrix = entity().Matrix() * Compose(center, Quat(), size / 2.0F);
    if (fadeFactor > 0 && glm::determinant(matrix) != 0)
        list.patches.push_back({matrix, color.WithAlpha(color.a * Clamp01(fadeFactor)), shape == Shape::Disc});
}

} // namespace engine
