/*
 * Clears the material override on its entity's mesh renderer once, at creation.
 */
#include "game/room/decoration/GpuInctancing.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void GpuInctancing::OnCreate()
{
    entity().Get<engine::MeshRenderer>().overrideMaterial.reset();
}

} // namespace game
