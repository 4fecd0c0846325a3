#include "game/scenes/things/CarryHandles.h"

#include "engine/ui/Widget.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/room/carry/CarryGizmo.h"

namespace game {

namespace {

using engine::Anchor;
using engine::Widget;

constexpr int kOrder = -5;
/// How much shows of a handle that cannot do what it says now.
constexpr float kOutOfReach = 0.8F;

/// A disc with an icon, and its name on a small label underneath.
Widget AddHandle(Widget gizmo, const char* icon, const char* key, engine::Tone fill, engine::Tone ink)
{
    const Widget handle = gizmo.AddPanel("pill")
                              .Named(key)
                              .Size(CarryGizmo::kDisc, CarryGizmo::kDisc)
                              .At(Anchor::Center)
                              .Pivot(0.5F, 0.5F)
                              .Tint(fill);
    handle.AddIcon(icon, 36).Tint(ink);
    handle.AddPanel("pill")
        .Row(0)
        .Padding(10, 2)
        .At(Anchor::Bottom, 0, -CarryGizmo::kNameGap)
        .Pivot(0.5F, 1)
        .AddText(Tr(key), "small")
        .FontSize(19)
        .OneLine();
    return handle;
}

} // namespace

CarryGizmo& AddCarryHandles(Entity& parent)
{
    const Widget root = Widget::ScreenCanvas(parent, "Gizmo", kOrder).AddGroup("Control").Size(0, 0);
    auto& gizmo = root.Add<CarryGizmo>();
    gizmo.move = AddHandle(root, "move", "Carry_Move", "cream", "ink");
    gizmo.rotate = AddHandle(root, "rotate", "Carry_Turn", "cream", "ink");
    gizmo.placeFree = {engine::Tone("leaf").color, engine::Tone("white").color};
    // Where the thing is refused, Set down shows that it cannot now as the interface shows what is out of reach: pale,
    // with its tick in the muted ink, rather than in the green that tells a player it will work.
    gizmo.placeRefused = {engine::Tone("cream").color, engine::Tone("muted").color, kOutOfReach};
    gizmo.place = AddHandle(root, "tick", "Carry_Place", gizmo.placeFree.fill, gizmo.placeFree.ink);
    gizmo.remove = AddHandle(root, "bin", "Carry_Remove", "terracotta", "white");
    gizmo.sendBack = AddHandle(root, "send_back", "Carry_SendBack", "sand", "ink");
    gizmo.toggleOn = AddHandle(root, "power", "Carry_SwitchOn", "gold", "ink");
    gizmo.toggleOff = AddHandle(root, "power", "Carry_SwitchOff", "sand", "ink");
    gizmo.toggleNext = AddHandle(root, "lamp", "Carry_SwitchOver", "gold", "ink");
    gizmo.moveArrows = root.AddIcon("move_hint", 190).At(Anchor::Center).Pivot(0.5F, 0.5F);
    gizmo.rotateArrows = root.AddIcon("turn_hint", 250).At(Anchor::Center).Pivot(0.5F, 0.5F);
    return gizmo;
}

} // namespace game
