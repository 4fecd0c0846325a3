#include "game/scenes/things/Items.h"

#include "engine/animation/Animator.h"
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/render/SpawnModel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "game/foundation/Layers.h"
#include "game/foundation/input/CursorObject.h"
#include "game/foundation/translation/LocalizedLabel.h"
#include "game/room/Tags.h"
#include "game/room/boxes/BoxOnLevel.h"
#include "game/room/carry/BigItemPickUpUI.h"
#include "game/room/carry/CarryGizmo.h"
#include "game/room/carry/TrashCan.h"
#include "game/room/carry/TrashCanImmobile.h"
#include "game/room/carry/TrashCanUI.h"
#include "game/scenes/things/Bodies.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kArrowGap = 0.7F;
/// A packing box's closed flaps lie this far over its walls; its packing fills the lower share of it.
constexpr float kBoxFlaps = 0.08F;
constexpr float kBoxPacking = 0.4F;
/// A look in a box keeps this share of the box's inside free around it, and shows this share of its height over the
/// walls.
constexpr float kLookFill = 0.85F;
constexpr float kLookShown = 0.45F;

struct RingLook {
    Ref<Entity> ring;
    Ref<engine::Picture> fill;
};

/// A ring round a hand, its fill sweeping round it in leaf green, with what it asks for underneath. Hidden.
RingLook AddRingLook(Entity& item, Vec3 center, const char* name)
{
    constexpr float kSize = 112;
    const auto ring = engine::Widget::WorldCanvas(item, name).OnLayer(Layers::kDefault).Size(kSize, kSize).Hidden();
    ring.entity().SetLocalPosition(center);
    ring.AddPanel("pill").Fill();
    ring.AddIcon("ring", kSize - 12).Tint("sand");
    ring.AddIcon("hand", 52);
    const Ref<engine::Picture> fill = ring.AddIcon("ring", kSize - 12).Tint("leaf");
    fill->sweep = engine::Picture::Sweep::Radial;
    ring.AddPanel("pill")
        .Row(0)
        .Padding(10, 2)
        .At(engine::Anchor::Bottom, 0, -CarryGizmo::kNameGap)
        .Pivot(0.5F, 1)
        .AddText(Tr("Carry_Hold"), "small")
        .FontSize(19)
        .OneLine();
    return {ring.entity(), fill};
}

BigItemPickUpUI& AddHoldRing(Entity& item, Vec3 center)
{
    const RingLook ring = AddRingLook(item, center, "HoldRing");
    auto& hold = ring.ring->Add<BigItemPickUpUI>();
    hold.fillImage = ring.fill;
    const RingLook echo = AddRingLook(item, center, "HoldEcho");
    hold.echo = echo.ring;
    hold.echoFill = echo.fill;
    return hold;
}

} // namespace

Entity& AddItem(Entity& parent, const Thing& thing, ItemKind kind, MovingItemType type)
{
    Entity& root = AddSolidThing(parent, thing);
    auto& item = root.Add<MovableItem>();
    EquipForCarrying(item);
    item.roundBase = HasRoundBody(thing.model);
    item.movingItemType = type;
    if (kind == ItemKind::Trash)
        root.tag = Tags::kTrash;
    if (kind == ItemKind::Big) {
        root.tag = Tags::kBigItem;
        item.bigItemPickUpUI = AddHoldRing(root, BodyOf(thing.model).center);
    }
    return root;
}

Entity& AddTrashCan(Entity& parent, const Thing& thing, bool carriable, const std::string& arrowName)
{
    Entity& root = AddSolidThing(parent, thing);
    if (carriable)
        EquipForCarrying(root.Add<TrashCan>());
    else
        root.Add<TrashCanImmobile>();
    root.Add<engine::Animator>(engine::Models::FindPart(thing.model, "lid") ? "trash_can" : "waste_basket");

    const auto arrow = engine::Widget::WorldCanvas(root, "Arrow").OnLayer(Layers::kDefault);
    arrow.entity().SetLocalPosition(engine::kUp * (BodyOf(thing.model).GetBounds().max.y + kArrowGap));
    // Named as the carry handles are, since a press on it is how trash goes in.
    const auto badge =
        arrow.AddPanel("badge").Named("IntoTheCan").Size(60, 60).At(engine::Anchor::Center).Pivot(0.5F, 0).Tint("leaf");
    badge.AddIcon("arrow_down", 38).Tint("white");
    badge.AddPanel("pill")
        .Row(0)
        .Padding(10, 2)
        .At(engine::Anchor::Top, 0, CarryGizmo::kNameGap)
        .Pivot(0.5F, 0)
        .AddText(Tr(arrowName), "small")
        .FontSize(19)
        .OneLine();
    root.Add<TrashCanUI>().arrow = arrow;
    return root;
}

Entity& AddBox(Entity& parent, const Thing& thing)
{
    Entity& root = AddSolidThing(parent, thing);
    root.Add<CursorObject>(CursorType::Select);
    auto& box = root.Add<BoxOnLevel>();
    box.outline = root.FindInChildren<engine::Outline>();
    box.animator = root.Add<engine::Animator>("box");
    return root;
}

void PackInBox(BoxOnLevel& box, Entity& item, const engine::Model& model)
{
    box.itemsInBox.emplace_back(item);
    // The look stands under the box's visual, so that it shares the box's outline and its hiccups.
    const engine::Solid inside = box.entity().Get<engine::Collider>().LocalShape();
    const float rim = inside.center.y + inside.halfExtents.y - kBoxFlaps;
    const engine::Bounds bounds = engine::Models::BoundsOf(model);
    const Vec3 size = glm::max(bounds.Size(), Vec3(1e-3F));
    const float scale =
        std::min({1.0F, kLookFill * 2 * inside.halfExtents.x / size.x, kLookFill * 2 * inside.halfExtents.z / size.z});
    const float foot = std::max(kBoxPacking * rim, rim - (1 - kLookShown) * scale * size.y);
    Entity& look = engine::SpawnModel(*box.entity().FindDescendant("Visual"), model);
    look.SetLocalScale(Vec3(scale));
    look.SetLocalPosition(inside.center * Vec3(1, 0, 1) - bounds.Center() * scale * Vec3(1, 0, 1) +
                          engine::kUp * (foot - bounds.min.y * scale));
    look.SetActive(false);
    box.looksInBox.emplace_back(look);
}

} // namespace game
