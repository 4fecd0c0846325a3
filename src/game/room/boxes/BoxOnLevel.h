#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Outline;
} // namespace engine

namespace game {

class Carriable;

/// A packed box. The first click opens it; each later click lifts one item into the player's hand.
class BoxOnLevel final : public engine::Component, public engine::IPointerListener, public ISavedProgress {
public:
    /// In the order they come out. They start active, so that the MovementSystem finds them.
    std::vector<Ref<Entity>> itemsInBox;
    /// One look of each item, inactive, standing in the box with its top out of it: the next to come out shows there
    /// while the box is open, so that an open box that still holds something never looks empty.
    std::vector<Ref<Entity>> looksInBox;
    Ref<engine::Outline> outline; ///< Optional.
    Ref<engine::Animator> animator;
    /// While this is active, a first-floor box ignores the pointer.
    Ref<Entity> secondFloor;
    bool firstFloorBox = false;

    Event<> OnOpenedBox;
    bool boxIsFinished = false;

    bool IsOpen() const { return open; }

    void LoadProgress(const PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    bool IsWithinReach() const;
    int ItemCount() const { return static_cast<int>(itemsInBox.size()); }
    void ToggleOutline(bool value);
    void ShowNextLook();
    void TakeItem();
    void MoveToCursor();
    engine::Routine Disappear();

    std::string MoveId;
    int currentItemNumber = 0;
    /// Taken out, and not yet set down anywhere.
    Ref<Carriable> taken;
    bool open = false;
    bool hide = false;
    double lastClickTime = 0;
};

} // namespace game
