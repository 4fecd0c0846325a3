#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Picture;
}

namespace game {

/// The cursor, drawn by the game itself while the gamepad moves the pointer: not every desktop lets a program move
/// the mouse's.
class PadPointer final : public engine::Component {
public:
    /// Makes one, on a canvas of its own above all others.
    static PadPointer& Build(Entity& parent);

    explicit PadPointer(Ref<engine::Picture> picture) : picture(picture) {}

    /// As for engine::Platform::SetCursor.
    void SetPicture(const std::string& file, Vec2 hotSpot);

private:
    void OnLateUpdate() override;

    Ref<engine::Picture> picture;
};

} // namespace game
