/*
 * Asks the save service for a notice on each update, shows it on the card, and fades the card out
 * when its time is up.
 */
#include "game/story_ui/widgets/SaveNoticeUI.h"

#include "engine/core/Time.h"
#include "game/foundation/levels/LoadingCurtain.h"
#include "game/foundation/translation/LocalizedLabel.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.3F;

std::string KeyOf(SaveNotice notice)
{
    return notice == SaveNotice::SetAside ? "Notice.SaveSetAside" : "Notice.SaveFailed";
}

} // namespace

void SaveNoticeUI::OnUpdate()
{
    const Ref<ISaveLoadService> save = AllServices::Single<ISaveLoadService>();
    if (const SaveNotice notice = save ? save->TakeNotice() : SaveNotice::None; notice != SaveNotice::None)
        Show(notice);
    // Time stands still while the curtain is shown, and there is nothing to count without a
    // notice.
    if (secondsLeft <= 0 || (LoadingCurtain::Instance && LoadingCurtain::Instance->IsShown()))
        return;
    secondsLeft -= engine::Time::Delta();
    // The time is now at or below zero, so the check above returns until the next Show, and the
    // fade starts only once.
    if (secondsLeft <= 0)
        fading = Animate(card->entity()).FadeTo(0, kFadeSeconds).Then([this] { card->entity().SetActive(false); });
}

void SaveNoticeUI::Show(SaveNotice notice)
{
    text->SetKey(KeyOf(notice));
    // A fade-out still running would switch the card off under the new notice.
    fading.Kill();
    card->entity().SetActive(true);
    fading = Animate(card->entity()).FadeTo(1, kFadeSeconds);
    secondsLeft = seconds;
}

} // namespace game
