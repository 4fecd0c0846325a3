/*
 * Draws a cursor picture on a canvas of its own and, in each late update, shows it only while the
 * gamepad is the pointing device, moving it to the pointer's position.
 */
#include "game/foundation/input/PadPointer.h"

#include "engine/input/Devices.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace game {
namespace {

constexpr int kCanvasOrder = 10000;
/// Larger than the mouse's, as a gamepad is played from further away.
constexpr float kScale = 1.4F;

} // namespace

PadPointer& PadPointer::Build(Entity& parent)
{
    const auto canvas = engine::Widget::ScreenCanvas(parent, "PadPointer", kCanvasOrder);
    return canvas.Add<PadPointer>(Ref<engine::Picture>(canvas.AddPicture({}, 0, 0).Hidden().Get<engine::Picture>()));
}

void PadPointer::SetPicture(const std::string& file, Vec2 hotSpot)
{
    picture->sprite = engine::Sprite::Art(file);
    const Vec2 size = picture->sprite.NaturalSize();
    auto& rect = picture->entity().Get<engine::Rect>();
    rect.size = size * kScale;
    // The pivot is a fraction of the unscaled size, with y flipped: in a 32 by 32 picture a hot
    // spot of (8, 8) gives (0.25, 0.75).
    rect.pivot = {hotSpot.x / size.x, 1 - hotSpot.y / size.y};
}

void PadPointer::OnLateUpdate()
{
    const engine::Devices& devices = engine::Devices::Get();
    Entity& arrow = picture->entity();
    arrow.SetActive(devices.Pointer() == engine::PointerDevice::Gamepad);
    if (arrow.IsActive())
        arrow.Get<engine::Rect>().SetScreenPosition(devices.PointerPosition());
}

} // namespace game
