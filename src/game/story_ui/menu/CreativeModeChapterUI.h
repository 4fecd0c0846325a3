#pragma once

#include "game/story_ui/menu/ChapterTile.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// One creative room in the chapter picker.
class CreativeModeChapterUI final : public ChapterTile {
public:
    Ref<Entity> tagNew;

    void Unlock(bool tagActive);
    engine::Button& GetButton() const;

private:
    void OnStart() override { unlockedImage->SetActive(isUnlocked); }
};

} // namespace game
