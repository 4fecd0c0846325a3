#include "game/scenes/things/Items.h"

#include "engine/animation/Animator.h"
#include "engine/model/Models.h"
#include "engine/render/Outline.h"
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

namespace game {

namespace {

constexpr float kArrowGap = 0.7F;

BigItemPickUpUI& AddHoldRing(Entity& item, Vec3 center)
{
    constexpr float kSize = 112;
    const auto ring =
        engine::Widget::WorldCanvas(item, "HoldRing").OnLayer(Layers::kDefault).Size(kSize, kSize).Hidden();
    ring.entity().SetLocalPosition(center);
    ring.AddPanel("pill").Fill();
    ring.AddIcon("ring", kSize - 12).Tint("sand");
    ring.AddIcon("hand", 52);
    auto& hold = ring.Add<BigItemPickUpUI>();
    hold.fillImage = ring.AddIcon("ring", kSize - 12).Tint("leaf");
    hold.fillImage->sweep = engine::Picture::Sweep::Radial;
    return hold;
}

} // namespace

Entity& AddItem(Entity& parent, const Thing& thing, ItemKind kind, MovingItemType type)
{
    Entity& root = AddSolidThing(parent, thing);
    auto& item = root.Add<MovableItem>();
    EquipForCarrying(item);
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

} // namespace game
