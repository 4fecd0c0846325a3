#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <optional>

namespace engine {
struct View;
} // namespace engine

namespace game {

/// Makes its entity a trash can: an arrow bobs over it while trash is carried, and its Animator, if it has one, plays
/// when trash is thrown in. The arrow, named for what the can is, is a handle: a press on it throws the carried trash
/// in, as dropping the trash onto the can does.
class TrashCanUI final : public engine::Component {
public:
    Ref<Entity> arrow;

    /// Only over a can on a floor that is shown.
    void Show();
    void Hide();
    void AnimateTrashCan();
    /// Takes back an animation that has been asked for and has not begun.
    void ResetTrigger();
    /// The arrow, or its name, is shown there on the screen.
    bool IsArrowAt(Vec2 screenPoint) const;
    /// Where the arrow and its name are seen at any height of their bob, while they are shown.
    std::optional<engine::Area> ArrowReach(const engine::View& view) const;
    bool IsOnShownFloor() const;

    /// The can that a press at the point lands on, on the arrow over it or on its body seen past the carried thing.
    static TrashCanUI* At(Vec2 screenPoint, const Entity& carried);
    /// The middle of its open top.
    Vec3 Mouth() const;

private:
    void OnStart() override;

    float yPosition = 0; ///< Of the arrow at rest, above the can's foot.
    engine::Tween bob;
};

} // namespace game
