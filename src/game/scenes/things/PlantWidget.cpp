#include "game/scenes/things/PlantWidget.h"

#include "engine/render/Decal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/Layers.h"
#include "game/room/plants/Plant.h"

namespace game {

using engine::Widget;

SinglePlantInfoUI::Slot AddWishIcon(Widget parent, float size)
{
    constexpr auto kUnmet = engine::Color::Hex(0x8c8078, 0.3F);
    constexpr float kIconShare = 0.76F;
    const Widget slot = parent.AddGroup("Wish").Size(size, size);
    const Widget pale = slot.AddIcon("star", size * kIconShare).Tint(kUnmet);
    const Widget disc = slot.AddPanel().Fill().Radius(size).Tint("leaf").Hidden();
    disc.AddPanel().Fill(2.5F).Radius(size).Tint("mint");
    return {pale, disc.AddIcon("star", size * kIconShare)};
}

void AddPlantWidget(Plant& plant)
{
    constexpr float kIconSize = 33;
    Entity& root = plant.entity().AddChild("PlantInfo");
    root.layer = Layers::kDefault;
    const Widget canvas = Widget::WorldCanvas(root, "Icons", 0, SinglePlantInfoUI::kCanvasOrder).Alpha(1);
    // A plant's badge floats high over it, but where two meet, that of the plant in front covers the other.
    canvas.Get<engine::Canvas>().depthOf = plant.entity();
    // Its edge parts it from a badge behind it.
    const Widget pill = canvas.AddPanel("tag").At(engine::Anchor::Center).Pivot(0.5F, 0).Row(3).Padding({13, 4, 6, 4});
    auto& info = root.Add<SinglePlantInfoUI>();
    info.plant = plant;
    info.icons = canvas;
    info.scoreText = pill.AddText("0", "number").FontSize(27);
    const Widget wishes = pill.AddRow(3).Padding({5, 0, 0, 0}).Alpha(1);
    info.wishes = wishes;
    info.sunlight = AddWishIcon(wishes, kIconSize);
    info.humidity = AddWishIcon(wishes, kIconSize);
    info.star = AddWishIcon(wishes, kIconSize);
    // A tail under the tag, over the middle of its plant, whichever way the tag reaches from there.
    info.notch = canvas.AddIcon("notch", 20).At(engine::Anchor::Center, 0, 2).Pivot(0.5F, 1);

    // Reaches a little above and below the foot, to find what the pot stands on.
    auto& foot = root.AddChild("FootShade").Add<engine::Decal>();
    foot.center = engine::kUp * 0.05F;
    foot.size = {1, 0.3F, 1};
    foot.color = engine::Color::Hex(0x4a3a2c, 0.35F);
    info.foot = foot;

    // From just under the foot to the height of a table: a high shelf is out of reach.
    auto& reach = root.AddChild("FriendReach").Add<engine::Decal>();
    reach.center = engine::kUp * 0.6F;
    reach.size = {2 * Plant::DISTANCE, 1.6F, 2 * Plant::DISTANCE};
    info.reach = reach;
}

} // namespace game
