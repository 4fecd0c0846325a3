#include "game/foundation/levels/LoadingCurtain.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/levels/Levels.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/services/ITaskService.h"
#include "game/foundation/translation/Languages.h"
#include "game/story_ui/dialogue/DialogueManager.h"
#include "game/story_ui/menu/SettingsUI.h"

namespace game {
namespace {

/// The still cover waits no longer than this for the room to be drawn whole, which a hidden window never does.
constexpr float kMostCoverSeconds = 1;
constexpr float kSlideSeconds = 0.33F;
constexpr float kPauseSeconds = 0.1F;
constexpr float kZoom = 1.04F;
constexpr float kZoomSeconds = 1.66F;
/// Measured on the clock, so that long frames on a busy machine do not stretch it.
constexpr float kFadeSeconds = 1;
constexpr int kFrameRate = 30;

} // namespace

void LoadingCurtain::Show(const std::string& scene)
{
    StopRoutines();
    PutAway();
    for (const auto& panel : {StartLoadCurtain, FinishLoadCurtain, FinishLoadCurtain2})
        panel->entity().SetActive(true);
    const float screenWidth = static_cast<float>(engine::Screen::Width()) / engine::Canvas::PixelsPerUnit();
    FinishLoadCurtain->entity().SetLocalPosition({screenWidth, 0, 0});
    FinishLoadCurtain2->entity().SetLocalPosition({-screenWidth, 0, 0});
    sceneName = scene;
    shown = true;
}

void LoadingCurtain::Hide()
{
    const auto progressService = AllServices::Single<IPersistentProgressService>();
    const bool title = progressService->HasProgress() && progressService->Progress().ShowCurtain;
    currentAct = title ? Levels::kTitleAct : Levels::ActOf(sceneName);
    if (title) {
        FinishLoadCurtain->entity().SetActive(false);
        FinishLoadCurtain2->entity().SetActive(false);
    }
    // Under the still cover, so that its pictures and words are made while nothing moves.
    Entity& drop = ActDrops[currentAct]->entity();
    drop.SetActive(true);
    drop.Get<engine::Rect>().blocksPointer = true;
    StartRoutine(SlideWhenDrawn());
}

void LoadingCurtain::OnCreate()
{
    Instance = this;
    PutAway();
}

engine::Routine LoadingCurtain::SlideWhenDrawn()
{
    // The frames after a load are the dearest: the room's first whole picture and its shadows, the first drawing of
    // the act's picture and of the room's windows, and the pictures of its plants. The drapes start once they are
    // over, so that no frame of the slide stalls.
    const engine::Renderer& renderer = engine::Renderer::Get();
    const std::uint64_t loaded = engine::Time::Frame();
    for (float waited = 0; renderer.IsDrawing() && renderer.LastCompleteFrame() < loaded && waited < kMostCoverSeconds;
         waited += engine::Time::Delta())
        co_await engine::NextFrame();
    // The frame that follows such a picture is as long as it was, and would carry the drapes most of the way at once.
    co_await engine::NextFrame();

    StartLoadCurtain->entity().SetActive(false);
    Animate(FinishLoadCurtain2->entity()).LocalMoveXTo(0, kSlideSeconds, engine::Ease::InOutSine);
    Animate(FinishLoadCurtain->entity()).LocalMoveXTo(0, kSlideSeconds, engine::Ease::InOutSine).Then([this] {
        StartRoutine(WaitForDrop());
    });
}

engine::Routine LoadingCurtain::WaitForDrop()
{
    co_await engine::Seconds(kPauseSeconds);
    Animate(FinishLoadCurtain2->entity()).ScaleTo(kZoom, kZoomSeconds, engine::Ease::InOutSine);
    Animate(FinishLoadCurtain->entity()).ScaleTo(kZoom, kZoomSeconds, engine::Ease::InOutSine).Then([this] {
        StartRoutine(HideActDrop());
    });
}

engine::Routine LoadingCurtain::HideActDrop()
{
    engine::Platform::Get().SetTargetFrameRate(kFrameRate);
    if (const Ref<ITask> task = AllServices::Single<ITaskService>()->GetCurrentTask())
        task->CheckTasks();
    // What shows through the fade is the player's to click, the title's buttons or the room's interface, unless a
    // conversation opens over it. That one opens as the fade begins, so that what shows through is the room under it,
    // never the title that it puts away, nor the room's interface as that comes back.
    const bool conversation = OffersConversation() && DialogueManager::Instance->OwesStartingDialogue();
    ActDrops[currentAct]->entity().Get<engine::Rect>().blocksPointer = conversation;
    if (conversation)
        OpenRoom();
    for (float alpha = 1; alpha > 0;) {
        alpha = std::max(alpha - engine::Time::Delta() / kFadeSeconds, 0.0F);
        FinishLoadCurtain->alpha = FinishLoadCurtain2->alpha = ActDrops[currentAct]->alpha = alpha;
        co_await engine::NextFrame();
    }
    PutAway();
    if (!conversation)
        OpenRoom();
}

void LoadingCurtain::PutAway()
{
    for (const auto& panel : {StartLoadCurtain, FinishLoadCurtain, FinishLoadCurtain2, ActDrops[currentAct]}) {
        Entity& element = panel->entity();
        engine::Tween::KillAllOf(element);
        element.SetActive(false);
        element.SetLocalPosition(Vec3(0));
        element.SetLocalScale(1);
        panel->alpha = 1;
    }
    shown = false;
}

bool LoadingCurtain::OffersConversation() const
{
    // The first room's conversation waits for the picture story.
    return DialogueManager::Instance && !CurrentProgress().ShowCurtain && currentAct != 0;
}

void LoadingCurtain::OpenRoom() const
{
    if (InputManager::Instance)
        InputManager::Instance->gamePause = false;
    const PlayerProgress& progress = CurrentProgress();
    if (progress.IsFirstLaunch && SettingsUI::Instance)
        SettingsUI::Instance->ChangeLanguage(LanguageIndexOfLocale(engine::Platform::Get().SystemLanguage()));
    if (OffersConversation())
        DialogueManager::Instance->ShowStartingDialogue();
}

} // namespace game
