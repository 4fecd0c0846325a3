#include "game/foundation/save/CreativeModeProgress.h"

#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/save/ProgressJson.h"

namespace game {

void CreativeModeProgress::InitializeLevelData(int level)
{
    const std::string name = "presets/" + Levels::CreativeScene(level) + ".json";
    if (!engine::Content::Exists(name))
        return;
    const engine::Json file = engine::Json::Load(name);
    for (const engine::Json& row : file.Items())
        movableItems.push_back(MovableItemFromJson(row));
    file.RejectUnreadKeys();
}

} // namespace game
