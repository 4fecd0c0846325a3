/*
 * Marks a selected tile with its outline and a scale of 1.1.
 */
#include "game/story_ui/menu/ChapterTile.h"

namespace game {

void ChapterTile::SetSelected(bool selected) const
{
    constexpr float kSelectedScale = 1.1F;
    outline->SetActive(selected);
    entity().SetLocalScale(selected ? kSelectedScale : 1);
}

} // namespace game
