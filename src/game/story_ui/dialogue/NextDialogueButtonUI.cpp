/*
 * Moves the prompt in from 200 units above its resting place and out again upwards. OnCreate
 * records that place before an animation can shift it, and Arrive always lands on the recorded
 * height.
 */
#include "game/story_ui/dialogue/NextDialogueButtonUI.h"

#include "engine/tween/Tween.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

namespace {

using engine::Ease;

constexpr float kDrop = 200;
constexpr float kOvershoot = 5;

} // namespace

void NextDialogueButtonUI::OnCreate()
{
    Instance = this;
    position = entity().LocalPosition();
}

void NextDialogueButtonUI::Arrive()
{
    entity().SetLocalPosition(position + engine::kUp * kDrop);
    Animate(entity())
        .LocalMoveYTo(position.y - kOvershoot, 0.2F, Ease::OutSine)
        .LocalMoveYTo(position.y, 0.1F, Ease::InOutSine);
    SoundManager::Instance->OnDing();
}

void NextDialogueButtonUI::Leave()
{
    // Leave dips by 5 units and rises from the height it finds; deactivation waits for the last
    // step, or the exit would not be seen.
    const float height = entity().LocalPosition().y;
    Animate(entity())
        .LocalMoveYTo(height - kOvershoot, 0.1F, Ease::InOutSine)
        .LocalMoveYTo(height + kDrop, 0.2F, Ease::InSine)
        .Then([this] { entity().SetActive(false); });
}

} // namespace game
