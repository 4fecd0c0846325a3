#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class Ambience;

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
    /// The room's background sounds: silent while the story shows from the room's start, and back at their own
    /// volume when it is put away. They go on playing all the while.
    std::vector<Ref<Ambience>> ambient;

    void Show() const { entity().SetActive(true); }
    void Hide() const;

private:
    void OnStart() override;
    void TurnPage();

    std::size_t cutsceneIndex = 0;
};

} // namespace game
