#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class Collider;
} // namespace engine

namespace game {

/// Shows one of a room's two floors at a time. Both must be active while the room loads, so that the plants on both
/// find their zones; the room then opens on its second floor.
class SwitchFloorButton final : public engine::Component {
public:
    /// Empty in a room with one floor.
    static inline Ref<SwitchFloorButton> Instance;

    Ref<Entity> SecondFloor;
    Ref<Entity> OutSideWalls; ///< Optional: shown with the second floor.
    Ref<Entity> FirstFloorBoundary;
    Ref<Entity> SecondFloorBoundary;
    Ref<Entity> FirstFloorHideItems; ///< Optional: hidden while the second floor is shown.
    Ref<Entity> CameraTarget;
    Vec3 CameraFirstFloorPosition{-3.77F, 0, -3.67F};
    Vec3 CameraSecondFloorPosition{-1.83F, 0, 3.91F};
    Ref<engine::Button> upButton, downButton;
    /// The widget: what hides, and pops in again.
    Ref<Entity> scaleTransform;
    /// Makes the room open on its first floor after all.
    bool opensOnFirstFloor = false;

    /// Before every switch.
    Event<> SwitchFloorAction;

    bool ShowsSecondFloor() const { return showSecondFloor; }
    /// Whether the player can see the collider: in a room with two floors, the first is hidden under the second.
    static bool Shows(const engine::Collider& collider);
    /// Whether the thing stands in the room, seen or not: active, or hidden only with its floor.
    static bool InRoom(const Entity& thing);
    /// Refused while something is carried, unless the game is paused.
    void SwitchFloor();
    void SwitchFloorUP();
    void SwitchFloorDown();
    void HideFloorButton();
    void ShowFloorButton();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OpenRoom();
    void ShowFloor();
    /// Whether the part is switched off only because its floor is not shown: the second floor's contents hide
    /// whole, and each plant by itself.
    bool HidesWithItsFloor(const Entity& part) const;
    /// Each button can be pressed when it leads to the other floor and nothing is carried.
    void OfferButtons(bool handsFree);

    bool showSecondFloor = false;
    engine::Tween showAnimation;
    engine::Tween cameraMove;
};

} // namespace game
