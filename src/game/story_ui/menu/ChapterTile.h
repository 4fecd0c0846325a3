#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// A picture of a chapter in a picker: it is locked or not, and stands out while it is selected.
class ChapterTile : public engine::Component {
public:
    Ref<Entity> unlockedImage;
    Ref<Entity> outline;

    bool IsUnlocked() const { return isUnlocked; }
    void Select() const { SetSelected(true); }
    void Unselect() const { SetSelected(false); }

protected:
    bool isUnlocked = false;

private:
    void SetSelected(bool selected) const;
};

} // namespace game
