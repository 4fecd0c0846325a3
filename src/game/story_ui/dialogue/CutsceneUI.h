#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// A page of the picture story. Either element may be empty.
struct CutscenePart {
    Ref<Entity> image;
    Ref<Entity> text;

    void SetShown(bool shown) const;
};

/// The picture story that opens a new game. It must start after the dialogue box, so that the press which ends it is
/// not also taken for a press on the first line.
class CutsceneUI final : public engine::Component {
public:
    std::vector<CutscenePart> cutscenePartsList;
    /// The room's background sounds, which are silent while the story shows.
    std::vector<Ref<Entity>> ambient;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

private:
    void OnStart() override;
    void SetShown(bool shown) const;
    void TurnPage();

    std::size_t cutsceneIndex = 0;
};

} // namespace game
