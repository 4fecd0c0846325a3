#pragma once

#include "engine/input/IPointerListener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Placement.h"
#include "game/room/carry/CauseOutline.h"
#include "game/room/carry/IMovable.h"

namespace engine {
class Collider;
class Outline;
class RigidBody;
struct Material;
} // namespace engine

namespace game {

/// What items, plants, lamps and humidifiers share: the outline under the pointer, being picked up by a press, the
/// look that tells whether they may be set down, the bounces, and falling when nothing holds them. The entity needs
/// one Collider, a RigidBody and a CursorObject.
class Carriable : public IMovable, public engine::IPointerListener {
public:
    /// All its meshes, and an Outline. Only this bounces, so that colliders and zones keep their size.
    Ref<Entity> visual;
    /// It stands on a round base, as a pot does, so that its footprint is round however it is turned.
    bool roundBase = false;

    bool IsCarried() const { return isMoving; }
    bool IsMovable() const { return movable; }

    void StartMoving() override;
    void StopMoving() override;
    bool CheckIfCanPlace(Vec3 foot) override;
    bool CouldStandAt(Vec3 foot) const override;
    bool IsRefused() const override { return verdict == PlacementCheck::Verdict::Refused; }
    void ToggleOutline(bool value) override;
    void SwitchMovement(bool turnOn) override;
    void RightClickAction() override;
    RightClick RightClickEffect() const override;
    /// Outlined in the cannot-place look, as what keeps the carried thing from being set down.
    void ShowInTheWay(bool value);
    /// What is outlined as the reason for the last refusal, if anything.
    const Entity* ShownCause() const { return cause.Shown(); }
    /// What its meshes would cover on the screen, leaves and all, with its foot at `foot` as it is held there.
    engine::Area DrawnOnScreen(Vec3 foot) const;

protected:
    explicit Carriable(const PlacementCheck::Constants& constants) : placement(constants) {}

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

    /// The player has pressed it, and may pick it up.
    virtual void OnGrabbed();
    virtual bool IsHanging() const { return false; }
    bool IsOnSurface() { return placement.IsOnSurface(entity()); }
    bool IsBouncing() const { return bounce.IsRunning(); }
    void BounceDown();

private:
    void OnFixedUpdate() override;
    void OnPointerEnter(const engine::PointerEvent&) override { pointEnter = true; }
    void OnPointerExit(const engine::PointerEvent&) override { pointEnter = false; }

    bool CanBePickedUp() const;
    void Bounce(float first, float second);
    void ShowVerdict(PlacementCheck::Verdict shown);

    PlacementCheck placement;
    PlacementCheck::Verdict verdict = PlacementCheck::Verdict::Allowed;
    Ref<engine::Outline> outline;
    CauseOutline cause;
    Ref<engine::RigidBody> rigidBody;
    Ref<Entity> parent;
    engine::Tween bounce;
    bool isMoving = false;
    bool movable = true;
    bool pointEnter = false;
    bool isInTheWay = false;
};

} // namespace game
