#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

class CreativeModeButtonsUI;

/// Keeps the front of a creative room in sight above the item palette's open drawer: while a category is open, the
/// camera looks that much further toward the player, so that what was at the bottom of the screen shows just above the
/// drawer, and it glides back when the drawer closes or the interface is hidden. A drawer that only steps aside while
/// something is carried keeps the view where it is. It must not be under the interface that is hidden.
class DrawerFraming final : public engine::Component {
public:
    Ref<CreativeModeButtonsUI> palette;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The lead that the open drawer asks for; none while every drawer is closed.
    Vec3 Wanted() const;

    Vec3 lead{0};
};

} // namespace game
