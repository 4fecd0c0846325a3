/*
 * Answers a click with an event and a fading heart, and writes number keys into the shared
 * command.
 */
#include "game/room/pets/Cat.h"

#include "engine/input/Devices.h"
#include "game/room/pets/Heart.h"

namespace game {

void Cat::OnPointerClick(const engine::PointerEvent&)
{
    OnCatInteracted.Raise();
    RaiseFadingHeart(*this, *heartTemplate, heartMoveOffsetY, heartMoveDuration, engine::Ease::OutSine);
}

void Cat::OnUpdate()
{
    using engine::Key;
    // If several go down in one frame, the highest number wins.
    for (const auto& [key, command] : {std::pair{Key::Digit1, 1}, {Key::Digit2, 2}, {Key::Digit3, 3}})
        if (engine::Devices::Get().WentDown(key))
            *commandIntVar = command;
}

} // namespace game
