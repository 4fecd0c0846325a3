/*
 * Fills a creative room's movable items from its preset file, turning each row into one record.
 */
#include "game/foundation/save/CreativeModeProgress.h"

#include "engine/core/Json.h"
#include "game/foundation/levels/Levels.h"
#include "game/room/carry/MoveId.h"

namespace game {

namespace {

MovableItems ReadPresetRow(const engine::Json& row)
{
    // Four numbers: the position in x, y and z, and the rotation in w. The ID is derived from the
    // position alone.
    const auto at = row["at"].As<engine::Vec4>();
    const bool on = row.Get("on", false);
    return {.ID = MoveIdAt(Vec3(at)),
            .worldPositionX = at.x,
            .worldPositionY = at.y,
            .worldPositionZ = at.z,
            .rotation = at.w,
            .isWorkingItem = on,
            .isWorking = on,
            .levelNumber = row["list"].As<int>(),
            .ItemGUID = row.Get("guid", std::string())};
}

} // namespace

void CreativeModeProgress::InitializeLevelData(int level)
{
    if (level < 0 || level >= Levels::kCount)
        return;
    const engine::Json file = engine::Json::Load("presets/" + Levels::CreativeScene(level) + ".json");
    for (const engine::Json& row : file.Items())
        movableItems.push_back(ReadPresetRow(row));
    // Comes last, because the keys of a row are read only when ReadPresetRow asks for them.
    file.RejectUnreadKeys();
}

} // namespace game
