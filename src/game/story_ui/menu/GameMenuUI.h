#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class NewScoreUI;

/// The root of a room's own interface. It makes way for the main menu, and knows when a window lies over the room.
/// It must start before the main menu, whose start says whether it is to show.
class GameMenuUI final : public engine::Component {
public:
    static inline Ref<GameMenuUI> Instance;

    /// Both are empty in a creative room.
    Ref<Entity> buildingUI;
    Ref<NewScoreUI> newScoreUI;
    /// Further windows that take the next Escape for themselves while they are active.
    std::vector<Ref<Entity>> overlayWindows;
    /// Panels that open out of the room's own interface. Unlike a window, one leaves the room in view and to steer,
    /// but it too is shut by the next Escape, which then does nothing else.
    std::vector<Ref<Entity>> drawers;

    bool IsAnyOverlayWindowActive() const;
    /// Shuts the drawers in sight, and says whether there was one.
    bool CloseShownDrawers() const;
    /// A window or a conversation over the room leaves none of it to steer.
    static bool IsRoomCovered();
    void Show() const { entity().SetActive(true); }
    void Hide() const { entity().SetActive(false); }

    void SetJournalWindowActive(bool open) { isJournalWindowActive = open; }
    void SetChooseNextPlantWindowActive(bool open);
    bool IsChooseNextPlantWindowActive() const { return isChooseNextPlantWindowActive; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    bool isJournalWindowActive = false;
    bool isChooseNextPlantWindowActive = false;
};

} // namespace game
