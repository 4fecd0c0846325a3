/*
 * Finds the level record in play by looking up the loaded scene's name.
 */
#include "game/foundation/save/PlayerProgress.h"

#include "engine/scene/Scene.h"

namespace game {

LevelProgress& PlayerProgress::RunningLevel()
{
    return const_cast<LevelProgress&>(std::as_const(*this).RunningLevel());
}

const LevelProgress& PlayerProgress::RunningLevel() const
{
    // The result points into the map's vector, so adding an entry to DLCProgress can invalidate
    // it.
    if (const DLC_Progress* chapter = DLCProgress.Find(engine::Scene::Get().Name()))
        return *chapter;
    return *this;
}

} // namespace game
