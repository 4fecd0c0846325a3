/*
 * Reads the creative mode's catalogue, one JSON list per level, into items that know their level,
 * category, picture and how to build themselves. A wrong category fails while the lists are read,
 * but the keys that describe the thing itself are checked only when an item is built.
 */
#include "game/scenes/creative/CatalogueFiles.h"

#include "engine/core/Json.h"
#include "game/foundation/levels/Levels.h"
#include "game/scenes/ModelSprite.h"
#include "game/scenes/room/RoomThings.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kPictureSize = 160;

ItemsForCreativeModeSO ReadItem(const engine::Json& entry, int level)
{
    const auto category = entry["category"].As<std::string>();
    if (std::ranges::count(kCategories, category, &Category::name) == 0)
        entry["category"].Fail("no such category");
    return {level,
            entry["guid"].As<std::string>(),
            category,
            ModelOf(entry).As<std::string>(),
            [entry](Entity& parent) -> Entity& {
                // Runs whenever the item is put into a room, long after loading, and so works on
                // its own copy of the entry. Unread keys are rejected after AddThing, which has to
                // read its keys first.
                Entity& item = AddThing(parent, entry, Vec3(0), 0);
                entry.RejectUnreadKeys();
                return item;
            },
            ModelSprite(ModelOf(entry), kPictureSize)};
}

} // namespace

const Catalogue& TheCatalogue()
{
    // Built on the first call and kept until the program ends, so pointers to its items stay
    // valid. If reading throws, nothing is kept and the next call tries again.
    static const Catalogue catalogue = [] {
        Catalogue lists(Levels::kCount);
        for (int level = 0; level < Levels::kCount; ++level)
            for (const engine::Json& entry : engine::Json::Load("catalogue/" + std::to_string(level) + ".json").Items())
                lists[level].push_back(ReadItem(entry, level));
        return lists;
    }();
    return catalogue;
}

} // namespace game
