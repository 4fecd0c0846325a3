#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/services/ISavedProgress.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Outline;
} // namespace engine

namespace game {

class Carriable;

/// A packed box. The first click opens it; each later click lifts one item into the player's hand, and a drag begun on
/// the open box draws the next item out under the pointer and takes it along, as a drag on a thing in the room does.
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
    void OnUpdate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    bool IsWithinReach() const;
    int ItemCount() const { return static_cast<int>(itemsInBox.size()); }
    void ToggleOutline(bool value);
    void ShowNextLook();
    /// What a click does: opens the box, or lifts its next item into the hand.
    void Answer();
    void TakeItem();
    /// Hands the next item over, standing in the box.
    Carriable& BringOut();
    void MoveToCursor();
    engine::Routine Disappear();

    std::string MoveId;
    int currentItemNumber = 0;
    /// Taken out, and not yet set down anywhere.
    Ref<Carriable> taken;
    bool open = false;
    bool hide = false;
    double lastClickTime = 0;
    /// Where the left button went down on the open box, while it is held there: a click, or the start of a drag.
    std::optional<Vec2> pressedAt;
};

} // namespace game
