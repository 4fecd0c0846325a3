#include "game/foundation/translation/LocalizedLabel.h"
#include "game/room/plants/ClearView.h"
#include "game/scenes/story/StoryInterface.h"
#include "game/story_ui/tutorial/ControlsTipsUI.h"

namespace game {

namespace {

using namespace engine;

/// Wide enough for each control and what it does to share a line in every language: the longest, turning the view
/// with a drag, takes 545 in Sakha.
constexpr float kTipWidth = 560;

/// The tips do not block the pointer: the room stays in reach under them. Each starts hidden: the tips choose the one
/// that applies at their first update, which comes only once the room's interface is first shown.
Widget AddTips(Widget corner, const std::string& key)
{
    const Widget card =
        corner.AddPanel("card").Hidden().Alpha(0.85F).Column(0, Align::Start, Align::Start).Padding(18, 12);
    card.AddText(Tr(key), "body").FontSize(23).MaxWidth(kTipWidth).Aligned(TextAlign::Left);
    // Over the corner of the room: what is carried there shows through.
    card.Add<ClearView>();
    return card;
}

} // namespace

void BuildControlTips(Widget hud, bool creative)
{
    const Widget corner = hud.AddColumn(0).Named("ControlTips").At(Anchor::BottomLeft, 32, 170);
    auto& tips = corner.Add<ControlsTipsUI>();
    tips.cameraTips = AddTips(corner, "Tips.Camera");
    // A creative room has no panel to send a plant back to: a secondary press puts it away, as everything else.
    tips.plantTips = AddTips(corner, creative ? "Tips.CreativeItem" : "Tips.Plant");
    tips.lampHumidifierTips = AddTips(corner, "Tips.Device");
    tips.itemTips = AddTips(corner, creative ? "Tips.CreativeItem" : "Tips.Item");
    tips.plantFollowingTips = AddTips(corner, creative ? "Tips.CreativeItemFollowing" : "Tips.PlantFollowing");
    tips.lampHumidifierFollowingTips = AddTips(corner, "Tips.DeviceFollowing");
    tips.itemFollowingTips = AddTips(corner, creative ? "Tips.CreativeItemFollowing" : "Tips.ItemFollowing");
    tips.turningTips = AddTips(corner, "Tips.Turning");
}

} // namespace game
