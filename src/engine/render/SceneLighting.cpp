/*
 * Copies its lighting into the draw list, replacing any set before it.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/DrawList.h"

namespace engine {

void SceneLighting::AddTo(DrawList& list) const
{
    list.lighting = lighting;
}

} // namespace engine
