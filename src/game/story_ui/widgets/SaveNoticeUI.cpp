#include "game/story_ui/widgets/SaveNoticeUI.h"

#include "game/foundation/services/ISaveLoadService.h"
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
    const SaveNotice notice = save ? save->TakeNotice() : SaveNotice::None;
    if (notice == SaveNotice::None)
        return;
    text->SetKey(KeyOf(notice));
    showing.Kill();
    card->entity().SetActive(true);
    showing = Animate(card->entity()).FadeTo(1, kFadeSeconds).Wait(seconds).FadeTo(0, kFadeSeconds).Then([this] {
        card->entity().SetActive(false);
    });
}

} // namespace game
