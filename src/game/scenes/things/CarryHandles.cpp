#include "game/scenes/things/CarryHandles.h"

#include "engine/ui/Widget.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/room/carry/CarryGizmo.h"

namespace game {

namespace {

using engine::Anchor;
using engine::Widget;

constexpr int kOrder = -5;
constexpr float kHandleSize = 68;

/// A disc with an icon, and its name underneath. `x` and `y` are measured from the carried thing's foot.
Widget AddHandle(Widget gizmo, const char* icon, const char* key, engine::Tone fill, engine::Tone ink, float x, float y)
{
    const Widget handle = gizmo.AddPanel("pill")
                              .Named(key)
                              .Size(kHandleSize, kHandleSize)
                              .At(Anchor::Top, x, y)
                              .Pivot(0.5F, 0.5F)
                              .Tint(fill);
    handle.AddIcon(icon, 40).Tint(ink);
    handle.AddText(Tr(key), "overlay").FontSize(22).OneLine().At(Anchor::Bottom, 0, -1).Pivot(0.5F, 1);
    return handle;
}

} // namespace

CarryGizmo& AddCarryHandles(Entity& parent)
{
    constexpr float kSide = 122;
    constexpr float kSideDrop = -96;
    constexpr float kDepth = 224;
    // Its whole area is kept on the screen, which keeps the handles above the buttons along the bottom.
    constexpr float kHudHeight = 165;
    const Widget root =
        Widget::ScreenCanvas(parent, "Gizmo", kOrder).AddGroup("Control").Size(380, kDepth + kHudHeight).Pivot(0.5F, 1);
    auto& gizmo = root.Add<CarryGizmo>();
    gizmo.move = AddHandle(root, "move", "Carry_Move", "cream", "ink", 0, -52);
    gizmo.rotate = AddHandle(root, "rotate", "Carry_Turn", "cream", "ink", 0, -160);
    gizmo.place = AddHandle(root, "tick", "Carry_Place", "leaf", "white", kSide, kSideDrop);
    gizmo.remove = AddHandle(root, "bin", "Carry_Remove", "terracotta", "white", -kSide, kSideDrop);
    gizmo.toggleOn = AddHandle(root, "power", "Carry_SwitchOn", "gold", "ink", -kSide, kSideDrop);
    gizmo.toggleOff = AddHandle(root, "power", "Carry_SwitchOff", "sand", "ink", -kSide, kSideDrop);
    gizmo.moveArrows = root.AddIcon("move_hint", 190).At(Anchor::Top).Pivot(0.5F, 0.5F);
    gizmo.rotateArrows = root.AddIcon("turn_hint", 250).At(Anchor::Top).Pivot(0.5F, 0.5F);
    return gizmo;
}

} // namespace game
